/*
 * Maps cursor numbers to handles, drives Qt's override cursor from them and answers questions
 * about the primary screen and the forms. Negative numbers resolve to shapes built into Qt, the
 * others to what SetCursorAt stored, usually a handle from LoadCursor. Both kinds are CursorHandle
 * objects behind an HCURSOR, and CursorForNumber turns them into a QCursor on demand. Handles live
 * in static tables and are not freed here, so a pointer once given out stays valid.
 */
#include "platform/vcl/Screen.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <optional>

#include "platform/vcl/Cursors.h"
#include "platform/vcl/CustomForm.h"
#include "platform/vcl/internal/CursorTable.h"

// Built during static initialisation, before a QApplication can be counted on; this is why the
// constructor does no Qt work and SetCursor tests qApp.
TScreen* Screen = new TScreen;

namespace {

Qt::CursorShape StandardShape(int n) {
  switch (n) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass:
    case crSQLWait: return Qt::WaitCursor;
    case crDrag:
    case crMultiDrag: return Qt::DragCopyCursor;
    case crNoDrop:
    case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
  }
}

// What a cursor handle points at. A picture is decoded when the cursor is
// first shown: the program registers its whole set at start.
struct CursorHandle {
  Qt::CursorShape shape = Qt::ArrowCursor;
  QString picture;  // empty: the standard shape
  QPoint hot;
  std::optional<QCursor> made;

  // Builds the cursor once and keeps it for later calls. QPixmap needs a running GUI application,
  // so this must not be reached before there is one.
  const QCursor& Get() {
    if (!made) made = picture.isEmpty() ? QCursor(shape) : QCursor(QPixmap(picture), hot.x(), hot.y());
    return *made;
  }
};

// Keeps one handle per number, so asking twice gives the same pointer. A number StandardShape does
// not list still gets a handle, showing the arrow.
HCURSOR StandardHandle(int n) {
  static QHash<int, CursorHandle*> made;
  auto it = made.find(n);
  if (it != made.end()) return it.value();
  auto* c = new CursorHandle{StandardShape(n), {}, {}, {}};
  made.insert(n, c);
  return c;
}

}  // namespace

// Returns false and leaves out untouched for crDefault and for a number that has no cursor.
bool CursorForNumber(int number, QCursor& out) {
  if (number == crDefault) return false;
  HCURSOR h = Screen->CursorAt(number);
  if (!h) return false;
  // The cast is unchecked: a handle put in the table must come from LoadCursor or CursorAt.
  out = static_cast<CursorHandle*>(h)->Get();
  return true;
}

TScreen::TScreen() : TComponent(nullptr) {}

HCURSOR TScreen::CursorAt(int number) const {
  if (number < 0) return StandardHandle(number);
  auto it = cursors_.find(number);
  return it == cursors_.end() ? nullptr : it->second;
}

void TScreen::SetCursorAt(int number, HCURSOR cursor) {
  // Standard cursors cannot be replaced, and CursorAt would not look in the map for a negative
  // number anyway.
  if (number < 0) return;
  if (cursor) cursors_[number] = cursor;
  else cursors_.erase(number);
  RefreshControlCursors(number);
  // Qt's override holds its own copy of the QCursor, so replacing the entry now in use means
  // applying the number again.
  if (number == cursor_ && number != crDefault) SetCursor(number);
}

// Before the application exists only the number is recorded. A number without a cursor ends the
// override just as crDefault does.
void TScreen::SetCursor(int cursor) {
  cursor_ = cursor;
  if (!qApp) return;
  QCursor c;
  if (cursor != crDefault && CursorForNumber(cursor, c)) {
    // setOverrideCursor pushes on a stack, so it is used only for the first cursor; going from
    // crHourGlass to crCross changes the top entry and leaves one to undo.
    if (overriding_) QApplication::changeOverrideCursor(c);
    else QApplication::setOverrideCursor(c);
    overriding_ = true;
  } else if (overriding_) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    overriding_ = false;
  }
}

int TScreen::Width() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() : 1024;
}

int TScreen::Height() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 768;
}

int TScreen::WorkAreaWidth() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->availableGeometry().width() : Width();
}

int TScreen::WorkAreaHeight() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->availableGeometry().height() : Height();
}

int TScreen::FormCount() const { return static_cast<int>(AllForms().size()); }

TCustomForm* TScreen::Forms(int index) const {
  const auto forms = AllForms();
  // An index outside the list gives nullptr. The list is fetched anew on each call, so an index
  // may mean another form once forms come or go.
  if (index < 0 || index >= static_cast<int>(forms.size())) return nullptr;
  return forms[static_cast<size_t>(index)];
}

TCustomForm* TScreen::ActiveForm() const {
  for (TCustomForm* f : AllForms())
    if (f->Active()) return f;
  return nullptr;
}

TWinControl* TScreen::ActiveControl() const {
  TCustomForm* f = ActiveForm();
  return f ? f->ActiveControl() : nullptr;
}

HCURSOR LoadCursor(HINSTANCE, const char* resourceName) {
  if (!resourceName || !*resourceName) return nullptr;
  // The upper-case name is the key for the cache, the hot spots and the picture path alike, so
  // "hand" and "HAND" share one handle.
  const QString name = QString::fromUtf8(resourceName).toUpper();
  static QHash<QString, CursorHandle*> loaded;
  if (auto it = loaded.find(name); it != loaded.end()) return it.value();
  // Hot spots of our cursor pictures, one "NAME x y" line each.
  static const QHash<QString, QPoint> hotspots = [] {
    QHash<QString, QPoint> h;
    QFile f(":/cursors/hotspots.txt");
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
      QTextStream in(&f);
      QString n;
      int x, y;
      while (!in.atEnd() && in.status() == QTextStream::Ok) {
        in >> n >> x >> y;
        // White space after the last entry causes one more pass, which reads an empty name and is
        // skipped here.
        if (!n.isEmpty()) h.insert(n.toUpper(), QPoint(x, y));
      }
    }
    return h;
  }();
  const QString picture = ":/cursors/" + name + ".png";
  if (!QFile::exists(picture)) return nullptr;
  // Only the path is stored now, and CursorHandle::Get decodes it later. A name without a hot spot
  // line gets the top-left corner. A missing picture returned before this point and is not cached,
  // so it is looked for again next time.
  auto* c = new CursorHandle{Qt::BitmapCursor, picture, hotspots.value(name, QPoint(0, 0)), {}};
  loaded.insert(name, c);
  return c;
}

int TScreen::ColorDepth() const {
  if (depthForTests_ > 0) return depthForTests_;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->depth() : 32;
}
