/*
 * Reports what Qt holds for a control, mostly by reading the widget, action or menu behind it. The
 * functions keep no state between calls, and ShownBar picks the bar that both menu bar questions
 * are answered from. Questions about what is blocked or shown modally start from the application's
 * active modal widget rather than from a form. A few do more than read: PagesFrame paints into an
 * image, IconShown has a speed button resolve its glyph first, and CloseModalWindow closes a
 * window.
 */
#include "platform/vcl/WidgetProbe.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QGroupBox>
#include <QStyleOptionComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QWindow>
#include <QTextDocument>
#include <QWidget>
#include <QImage>
#include <QPainter>

#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Control.h"
#include "platform/vcl/CustomForm.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/PopupMenu.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/internal/PageControlWidget.h"
#include "platform/vcl/internal/QtText.h"

namespace WidgetProbe {

std::string AccessibleName(const TControl* c) { return c->Widget()->accessibleName().toStdString(); }

std::string AccessibleDescription(const TControl* c) {
  return c->Widget()->accessibleDescription().toStdString();
}

std::string ToolTip(const TControl* c) { return c->Widget()->toolTip().toStdString(); }

// QRect::right() is left + width - 1, while Right and Bottom here lie one past the last pixel, so
// they are summed from the size: left 10 and width 50 give 60, not 59.
TRect Geometry(const TControl* c) {
  const QRect g = c->Widget()->geometry();
  return TRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

bool OnScreen(const TControl* c) { return c->Widget()->isVisible(); }

bool Exposed(const TCustomForm* f) {
  // The handle is null until the widget has a native window of its own; such a form counts as not
  // exposed.
  const QWindow* w = f->Widget()->windowHandle();
  return w && w->isExposed();
}

std::string WindowTitle(const TCustomForm* f) { return f->Widget()->windowTitle().toStdString(); }

namespace {
QMenuBar* ShownBar(const TCustomForm* f) {
  // Bars nested deeper in the form's children are not considered. isHidden is the bar's own state,
  // so a bar still counts while the form around it is hidden.
  for (QMenuBar* b : f->Widget()->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly))
    if (!b->isHidden()) return b;
  return nullptr;
}
}  // namespace

bool MenuBarShown(const TCustomForm* f) { return ShownBar(f) != nullptr; }

std::vector<std::string> MenuBarTexts(const TCustomForm* f) {
  std::vector<std::string> out;
  if (QMenuBar* b = ShownBar(f))
    for (QAction* a : b->actions())
      if (a->isVisible()) out.push_back(a->text().toStdString());
  return out;
}

std::vector<std::string> TabTexts(const TPageControl* pages) {
  std::vector<std::string> out;
  if (auto* strip = pages->Widget()->findChild<QTabBar*>())
    for (int i = 0; i < strip->count(); ++i) out.push_back(strip->tabText(i).toStdString());
  return out;
}

// Both variants start from an image of the widget's size filled with its window colour, so their
// results can be compared pixel by pixel.
Pixels PagesFrame(const TPageControl* pages, bool asTheStyleDrawsIt) {
  const auto* w = static_cast<const PageControlWidget*>(pages->Widget());
  QImage image(w->size(), QImage::Format_ARGB32);
  image.fill(w->palette().color(QPalette::Window));
  {
    // The inner block ends the painter before the image is read below.
    QPainter p(&image);
    if (asTheStyleDrawsIt) {
      const QStyleOptionTabWidgetFrame o = w->FrameOption();
      w->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &o, &p, w);
    } else {
      w->PaintFrame(p, QRegion(w->rect()));
    }
  }
  Pixels out{image.width(), image.height(), {}};
  out.argb.reserve(static_cast<std::size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.argb.push_back(image.pixel(x, y));
  return out;
}

bool PopupShown(const TPopupMenu* m) { return m->Menu() && m->Menu()->isVisible(); }

std::string MenuItemText(const TMenuItem* item) { return item->Action()->text().toStdString(); }

// A widget without a cursor of its own reports its parent's, so this can give a size while
// CursorIsDefault is true.
TPoint CursorSize(const TControl* c) {
  const QPixmap p = c->Widget()->cursor().pixmap();
  return TPoint{p.width(), p.height()};
}

// The attribute records that a cursor was set, not which one: an arrow set explicitly is not the
// default.
bool CursorIsDefault(const TControl* c) { return !c->Widget()->testAttribute(Qt::WA_SetCursor); }

bool WindowModal(const TCustomForm* f) { return f->Widget()->isModal(); }

bool AnyWindowModal() {
  // activeModalWidget answers only for windows with a QWidget behind them; modalWindow also finds
  // a plain QWindow.
  return QApplication::activeModalWidget() != nullptr || QGuiApplication::modalWindow() != nullptr;
}

std::vector<ShownText> ModalWindowTexts() {
  std::vector<ShownText> out;
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return out;
  for (const QLabel* label : modal->findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    const Qt::TextFormat f = label->textFormat();
    // Follows the label's own choice: under AutoText a text such as "<b>Hi</b>" is rendered as
    // rich, while under PlainText it never is.
    const bool rich = f == Qt::RichText || f == Qt::MarkdownText ||
                      (f == Qt::AutoText && Qt::mightBeRichText(label->text()));
    // Plain text has no links to open. Qt labels have LinksAccessibleByMouse by default, so a rich
    // label can report true even if its text holds no link.
    const bool links = rich && (label->openExternalLinks() ||
                                (label->textInteractionFlags() & Qt::LinksAccessibleByMouse));
    out.push_back({vcl_internal::S(label->text()), rich, links});
  }
  return out;
}

void CloseModalWindow() {
  // close() goes through the window's close event, so the window may refuse and stay open.
  if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
}

bool HasCloseButton(const TCustomForm* f) {
  const Qt::WindowFlags flags = f->Widget()->window()->windowFlags();
  if (!(flags & Qt::CustomizeWindowHint)) return true;  // the desktop's usual buttons
  // With CustomizeWindowHint the title bar has only the buttons asked for: that flag plus a title
  // hint gives false, and adding the system menu hint gives true.
  return (flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)) != 0;
}

bool BlockedByModal(const TCustomForm* f) {
  QWidget* modal = QApplication::activeModalWidget();
  // Top-level windows are compared, so the form that is itself modal does not count as blocked.
  return modal && modal->window() != f->Widget()->window();
}

TRect WindowGeometry(const TControl* c) {
  const QWidget* w = c->Widget();
  const QWidget* window = w->window();
  // mapTo adds up the offsets of the parents in between: a control at (8, 4) in a panel at (20,
  // 30) of the window starts at (28, 34).
  const QPoint o = w->parentWidget() ? w->mapTo(window, QPoint(0, 0)) : QPoint(0, 0);
  return TRect{o.x(), o.y(), o.x() + w->width(), o.y() + w->height()};
}

// Tries the widget classes from special to general, and the order matters: check boxes and radio
// buttons are also QAbstractButtons and must be caught before that branch. A 0 in one direction
// means that direction is not measured.
TPoint CaptionExtent(const TControl* c) {
  QWidget* w = c->Widget();
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->text().isEmpty()) return {0, 0};
    const QFontMetrics fm(label->font());
    if (label->wordWrap())
      return {0, label->heightForWidth(label->width())};
    // Without wrapping the widest line decides: lines of 30 and 52 pixels with a margin of 2 give
    // 52 + 2 * 2 = 56.
    int width = 0;
    for (const QString& line : label->text().split('\n'))
      width = std::max(width, fm.horizontalAdvance(line));
    return {width + 2 * label->margin(), fm.height()};
  }
  // A check box or radio button puts its text after the indicator: its size
  // hint is indicator, spacing and text.
  if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
    if (static_cast<QAbstractButton*>(w)->text().isEmpty()) return {0, 0};
    return {w->sizeHint().width(), 0};
  }
  // Other buttons draw their text inside their frame.
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    if (button->text().isEmpty()) return {0, 0};
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    // TextShowMnemonic keeps the & marks from being counted as width. Text of 40, a 16 pixel icon
    // with its gap of 4 and a frame of 2 give 40 + 20 + 4 = 64.
    const int text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return {text + icon + 2 * frame, 0};
  }
  // A drop-down list shows its current text beside its arrow.
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    const QString text = combo->currentText();
    if (text.isEmpty()) return {0, 0};
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const auto* box = dynamic_cast<const TComboBox*>(c);
    // For a TComboBox its Style decides, not the widget; other controls built on a QComboBox fall
    // back to the widget's own flag.
    option.editable = box ? box->Style() != csDropDownList : combo->isEditable();
    option.currentText = text;
    // Only the current text is measured, not the longest item; the style then adds its frame and
    // arrow.
    const QSize inside(combo->fontMetrics().horizontalAdvance(text), combo->fontMetrics().height());
    return {combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, inside, combo).width(), 0};
  }
  if (auto* box = qobject_cast<QGroupBox*>(w)) {
    if (box->title().isEmpty()) return {0, 0};
    return {box->minimumSizeHint().width(), 0};
  }
  // A panel (a plain frame; lists and memos are frames of their own class)
  // draws its caption inside its bevel, 2 pixels in from each side.
  if (w->metaObject() == &QFrame::staticMetaObject) {
    const QString text = vcl_internal::WithoutAccelerators(c->Caption());
    if (text.isEmpty()) return {0, 0};
    const auto* frame = static_cast<QFrame*>(w);
    // Text of 60 in a frame 1 pixel wide needs 60 + 4 + 2 = 66.
    return {QFontMetrics(frame->font()).horizontalAdvance(text) + 4 + 2 * frame->frameWidth(), 0};
  }
  return {0, 0};
}

bool IconShown(const TControl* c) {
  if (auto* speed = dynamic_cast<const TSpeedButton*>(c)) const_cast<TSpeedButton*>(speed)->ResolveGlyph();
  auto* button = qobject_cast<QAbstractButton*>(c->Widget());
  if (!button || button->icon().isNull()) return false;
  // An icon can be non-null and still give no pixmap, for instance when its file cannot be read.
  return !button->icon().pixmap(button->iconSize()).isNull();
}

bool EditPartShown(const TControl* c) {
  auto* combo = qobject_cast<QComboBox*>(c->Widget());
  // lineEdit() is null for a combo box that is not editable. isVisible also needs every parent
  // shown, so the answer is false on a hidden form.
  return combo && combo->lineEdit() && combo->lineEdit()->isVisible();
}

// QFontInfo gives the font actually matched, which can differ from the family requested.
std::string InterfaceFontFamily() { return QFontInfo(QApplication::font()).family().toStdString(); }

}  // namespace WidgetProbe
