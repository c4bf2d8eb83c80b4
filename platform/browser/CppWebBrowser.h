#pragma once
// TCppWebBrowser: a small web browser control. It fetches http and https
// pages in the background and shows them in a text view, scrolled to the
// address's anchor; when a page cannot be had it shows its own error page in
// its place. Links followed in the page load in the control itself.
#include <memory>
#include <string>

#include "platform/vcl/Export.h"
#include "platform/vcl/WinControl.h"

class BrowserView;
class BrowserFetch;

class VCL_API TCppWebBrowser : public TWinControl {
 public:
  explicit TCppWebBrowser(TComponent* Owner);
  ~TCppWebBrowser() override;

  // Starts loading and returns at once. An address without a scheme is taken
  // as http; "" shows an empty page. Only http and https are fetched.
  void Navigate(const std::string& url);
  // The address asked last, with its scheme ("" for the empty page).
  std::string LocationURL() const { return location_; }
  // A page is being fetched.
  bool Busy() const;
  // What the view shows, as plain text.
  std::string DocumentText() const;
  // The view shows the control's error page.
  bool ShowsErrorPage() const { return errorPage_; }
  // Why the last page could not be had ("" when it could).
  std::string ErrorText() const { return error_; }
  // Runs the event loop until the page is in or `timeoutMs` have passed; true when in.
  bool WaitLoaded(int timeoutMs);

  // After a page, the empty page or the error page is shown.
  TNotifyEvent OnDocumentComplete;

 private:
  friend class BrowserFetch;
  void Show(const std::string& html, const std::string& anchor, bool error);

  BrowserView* view_ = nullptr;
  std::unique_ptr<BrowserFetch> fetch_;
  std::string location_;
  std::string error_;
  bool errorPage_ = false;
};
