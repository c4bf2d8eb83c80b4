#include "platform/vcl/SpeedButton.h"

#include <algorithm>
#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolButton>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/WinControl.h"
#include "platform/vcl/internal/ControlBridge.h"
#include "platform/vcl/internal/QtText.h"

using namespace vcl_internal;

namespace {

// Without a desktop (another window manager, the offscreen platform) Qt may
// know no theme and no folder to look in: the XDG folders are added, and
// Adwaita stands behind whatever theme the desktop sets.
void PrepareIconThemes() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  QStringList paths = QIcon::themeSearchPaths();
  const auto add = [&](const QString& folder) {
    if (!folder.isEmpty() && !paths.contains(folder) && QDir(folder).exists()) paths << folder;
  };
  QString home = qEnvironmentVariable("XDG_DATA_HOME");
  if (home.isEmpty()) home = QDir::homePath() + "/.local/share";
  add(home + "/icons");
  QString shared = qEnvironmentVariable("XDG_DATA_DIRS");
  if (shared.isEmpty()) shared = "/usr/local/share:/usr/share";
  for (const QString& d : shared.split(':', Qt::SkipEmptyParts)) add(d + "/icons");
  add("/usr/share/icons");
  QIcon::setThemeSearchPaths(paths);
  if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == "hicolor")
    QIcon::setFallbackThemeName("Adwaita");
  // With no theme at all Qt looks at no fallback either; hicolor, the theme
  // every theme ends in, holds programs' icons, not these: Adwaita is looked
  // at first, and hicolor's large index is not read for names Adwaita has.
  const bool adwaita = std::any_of(paths.cbegin(), paths.cend(), [](const QString& folder) {
    return QFileInfo::exists(folder + "/Adwaita/index.theme");
  });
  if (QIcon::themeName().isEmpty() || (QIcon::themeName() == "hicolor" && adwaita)) QIcon::setThemeName("Adwaita");
}

// A picture named from the icon theme is looked up when the button is first
// shown: the lookup searches the theme's folders, and most buttons of a window
// sit on pages that are not shown at start.
class ThemeButton : public QToolButton {
 public:
  QString pendingTheme;
  void ResolveTheme() {
    if (pendingTheme.isEmpty()) return;
    const QString name = std::exchange(pendingTheme, QString());
    setIcon(QIcon::fromTheme(name));
  }

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::Show) ResolveTheme();
    return QToolButton::event(e);
  }
};

}  // namespace

TSpeedButton::TSpeedButton(TComponent* Owner) : TGraphicControl(Owner), button_(new ThemeButton) {
  button_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  AttachWidget(button_);
  SetBounds(0, 0, 23, 22);
  Bridge()->OnUser(button_, &QToolButton::clicked, [this](bool) { UserClicked(); });
}

TSpeedButton::~TSpeedButton() { BeginDestruction(); }

void TSpeedButton::ApplyText(const std::string& text) {
  TGraphicControl::ApplyText(text);
  CodeChange change(this);
  button_->setText(Q(text));
}

void TSpeedButton::ApplyDown() {
  CodeChange change(this);
  button_->setCheckable(groupIndex_ != 0);
  button_->setChecked(down_);
}

void TSpeedButton::ReleaseGroup() {
  if (groupIndex_ == 0 || !Parent()) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
    if (other && other != this && other->groupIndex_ == groupIndex_ && other->down_) {
      other->down_ = false;
      other->ApplyDown();
    }
  }
}

void TSpeedButton::SetDown(bool d) {
  // Without a group the button cannot stay down.
  if (groupIndex_ == 0) d = false;
  if (d == down_) return;
  // The last button of a group stays down unless all may be up.
  if (!d && !allowAllUp_) {
    bool otherDown = false;
    if (Parent())
      for (int i = 0; i < Parent()->ControlCount(); ++i) {
        auto* o = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
        if (o && o != this && o->groupIndex_ == groupIndex_ && o->down_) otherDown = true;
      }
    if (!otherDown) {
      ApplyDown();
      return;
    }
  }
  down_ = d;
  if (d) ReleaseGroup();
  ApplyDown();
}

void TSpeedButton::SetGroupIndex(int g) {
  groupIndex_ = g;
  if (g == 0) down_ = false;
  ApplyDown();
}

void TSpeedButton::SetFlat(bool f) {
  flat_ = f;
  button_->setAutoRaise(f);
}

void TSpeedButton::SetGlyph(const TBitmap* glyph) {
  static_cast<ThemeButton*>(button_)->pendingTheme.clear();
  if (!glyph || glyph->Image().isNull()) {
    button_->setIcon(QIcon());
    return;
  }
  // The bottom-left colour is the transparent one, as on the original's glyphs.
  QImage copy = glyph->Image().convertToFormat(QImage::Format_ARGB32);
  const QRgb key = copy.pixel(0, copy.height() - 1);
  for (int y = 0; y < copy.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
    for (int x = 0; x < copy.width(); ++x)
      if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
  }
  button_->setIcon(QIcon(QPixmap::fromImage(copy)));
  button_->setIconSize(copy.size());
}

void TSpeedButton::SetGlyphName(const std::string& name) {
  glyphName_ = name;
  auto* button = static_cast<ThemeButton*>(button_);
  button->pendingTheme.clear();
  if (name.empty()) {
    button_->setIcon(QIcon());
    return;
  }
  PrepareIconThemes();
  const QString n = Q(name);
  if (n.startsWith(':')) {
    button_->setIcon(QIcon(n));
  } else {
    button_->setIcon(QIcon());
    button->pendingTheme = n;
    if (button_->isVisible()) button->ResolveTheme();
  }
  // The icon sizes of the themes' folders: 16 on a small button, 24 on the large ones.
  const int side = std::min(Width(), Height()) >= 30 ? 24 : 16;
  button_->setIconSize(QSize(side, side));
}

void TSpeedButton::ReadIconThemeAhead() {
  PrepareIconThemes();
  // The first lookup reads the theme's index and folders; a name every theme has.
  QIcon::fromTheme(QStringLiteral("folder")).isNull();
}

void TSpeedButton::ResolveGlyph() { static_cast<ThemeButton*>(button_)->ResolveTheme(); }

void TSpeedButton::UserClicked() {
  if (groupIndex_ != 0) {
    if (!down_) {
      down_ = true;
      ReleaseGroup();
    } else if (allowAllUp_) {
      down_ = false;
    }
  }
  ApplyDown();
  Click();
}

void TSpeedButton::Click() { TGraphicControl::Click(); }
