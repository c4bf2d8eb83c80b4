/*
 * Filters the events of the whole application while the object lives: Escape sets a flag, other
 * user input is swallowed, and painting and timers pass. The work must call Avance regularly, as
 * it runs the event loop and reports the flag.
 */
#include "platform/vcl/TravailEnCours.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>

struct TTravailEnCours::Filtre : QObject {
  bool annule = false;
  QElapsedTimer depuis;
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) annule = true;
        return true;
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::DragEnter:
      case QEvent::Drop:
      case QEvent::Close:
        e->ignore();
        return true;
      default:
        return false;
    }
  }
};

TTravailEnCours::TTravailEnCours() : filtre_(std::make_unique<Filtre>()) {
  if (qApp) qApp->installEventFilter(filtre_.get());
}

TTravailEnCours::~TTravailEnCours() {
  if (qApp) qApp->removeEventFilter(filtre_.get());
}

bool TTravailEnCours::Avance() {
  // The clock is invalid before the first call, so that call handles events at once. It restarts
  // after they are handled, so their own duration does not count.
  if (!filtre_->depuis.isValid() || filtre_->depuis.elapsed() >= 50) {
    if (qApp) QApplication::processEvents();
    filtre_->depuis.start();
  }
  return !filtre_->annule;
}

bool TTravailEnCours::Annule() const { return filtre_->annule; }
