#pragma once
// Internal to platform/ (includes Qt): the window of a form, with its menu bar
// and the client widget the controls sit in.
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

class QMenuBar;
class QMimeData;
class TCustomForm;

class FormWidget : public QWidget {
 public:
  explicit FormWidget(TCustomForm* form);
  QWidget* Client() const { return client_; }
  void SetMenuBar(QMenuBar* bar);
  int MenuHeight() const;
  // Places the menu bar and the client area; called at once from code, as Qt
  // delays resize events of hidden windows.
  void Relayout();
  void Forget() { form_ = nullptr; }
  bool closingFromCode = false;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  TCustomForm* form_;
  QWidget* client_;
  QPointer<QMenuBar> bar_;
};

// Delivers a drop of local files to the form as WM_DROPFILES (used by the
// window and by the test helper that simulates a drop).
void DeliverDroppedFiles(TCustomForm* form, const std::vector<std::string>& files);

// The local files a drop names, each path the bytes its address stands for
// (a Latin-1 "caf%E9.jpg" stays the byte 0xE9, the name the file has on disk).
std::vector<std::string> DroppedLocalFiles(const QMimeData* data);
