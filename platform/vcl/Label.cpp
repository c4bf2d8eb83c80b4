/*
 * Shows the caption in a Qt label and, with AutoSize on, keeps the control's bounds fitted to it.
 * Changes of text, font, wrapping or AutoSize end in AdjustSize, which measures the text the Qt
 * label holds, so the new text or setting must reach that label first.
 */
#include "platform/vcl/Label.h"

#include <QFontMetrics>
#include <QLabel>

#include "platform/vcl/Graphics.h"
#include "platform/vcl/internal/ControlBridge.h"
#include "platform/vcl/internal/QtText.h"

using namespace vcl_internal;

TLabel::TLabel(TComponent* Owner) : TGraphicControl(Owner), label_(new QLabel) {
  // Markup in a caption is shown as typed instead of being read as rich text.
  label_->setTextFormat(Qt::PlainText);
  AttachWidget(label_);
  SetBounds(0, 0, 65, 13);
  ApplyAlignment();
  // A font change refits the label.
  Font()->OnChange = [this, previous = Font()->OnChange](TObject* s) {
    // The handler already on the font is kept and runs first, so the measuring comes after its
    // work.
    if (previous) previous(s);
    AdjustSize();
  };
}

TLabel::~TLabel() { BeginDestruction(); }

void TLabel::ApplyText(const std::string& text) {
  TGraphicControl::ApplyText(text);
  label_->setText(WithoutAccelerators(text));
  AdjustSize();
}

void TLabel::ApplyAlignment() {
  Qt::Alignment a = alignment_ == taRightJustify ? Qt::AlignRight
                    : alignment_ == taCenter     ? Qt::AlignHCenter
                                                 : Qt::AlignLeft;
  a |= layout_ == tlCenter ? Qt::AlignVCenter : layout_ == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
  label_->setAlignment(a);
}

void TLabel::SetAlignment(TAlignment a) {
  alignment_ = a;
  ApplyAlignment();
}

void TLabel::SetLayout(TTextLayout l) {
  layout_ = l;
  ApplyAlignment();
}

void TLabel::SetAutoSize(bool a) {
  autoSize_ = a;
  AdjustSize();
}

void TLabel::SetWordWrap(bool w) {
  wordWrap_ = w;
  label_->setWordWrap(w);
  AdjustSize();
}

void TLabel::SetTransparent(bool t) {
  transparent_ = t;
  label_->setAutoFillBackground(!t && label_->autoFillBackground());
}

void TLabel::SetColor(TColor c) {
  TGraphicControl::SetColor(c);
  // Whatever the base class did with the new colour, a transparent label ends up without a fill.
  if (transparent_) label_->setAutoFillBackground(false);
}

void TLabel::AdjustSize() {
  if (!autoSize_) return;
  const QFontMetrics fm(label_->font());
  const QString t = label_->text();
  int w = Width(), h;
  if (wordWrap_) {
    // Wrapped text keeps the label's width and only its height follows; the tall rectangle leaves
    // room for the lines.
    h = fm.boundingRect(QRect(0, 0, w > 0 ? w : 1, 100000), Qt::TextWordWrap, t).height();
  } else {
    // One line per line of the caption, as wide as the widest.
    w = 0;
    const QStringList lines = t.split('\n');
    for (const QString& l : lines) w = std::max(w, TextAdvance(label_->font(), l));
    h = fm.height() * static_cast<int>(lines.size());
  }
  // An empty caption still takes the height of one line.
  if (h < fm.height()) h = fm.height();
  int left = Left();
  // A right-aligned label keeps its right edge, a centred one its middle.
  if (!wordWrap_ && alignment_ == taRightJustify) left += Width() - w;
  else if (!wordWrap_ && alignment_ == taCenter) left += (Width() - w) / 2;
  SetBounds(left, Top(), w, h);
}
