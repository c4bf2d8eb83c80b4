#include "platform/browser/CppWebBrowser.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include "platform/net/LectureHttp.h"
#include "platform/vcl/internal/QtText.h"

using namespace vcl_internal;

namespace {

// Larger pages are cut: help pages are small, and memory is not the page's to take.
constexpr std::size_t kMaxPage = 8 * 1024 * 1024;
constexpr int kTransferTimeoutMs = 20000;

QString Escaped(const QString& s) { return s.toHtmlEscaped(); }

QString ErrorHtml(const QString& address, const QString& reason) {
  return "<html><body><h2>This page cannot be displayed</h2>"
         "<p>The address could not be reached:</p><p><b>" +
         Escaped(address) + "</b></p><p>" + Escaped(reason) +
         "</p><p>Check the connection to the Internet, then try again.</p></body></html>";
}

}  // namespace

// The text view: it shows what it is given and fetches nothing by itself, so
// a page never makes it read a local file.
class BrowserView : public QTextBrowser {
 public:
  BrowserView() {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
  }
  QVariant loadResource(int, const QUrl&) override { return {}; }
};

// One fetch at a time; a new address drops the one under way.
class BrowserFetch {
 public:
  explicit BrowserFetch(TCppWebBrowser* owner) : owner_(owner) {}

  bool Busy() const { return read_ && read_->en_cours(); }

  void Start(const QUrl& url) {
    read_ = std::make_unique<net::LectureHttp>(
        url.adjusted(QUrl::RemoveFragment).toString(QUrl::FullyEncoded).toStdString(), kMaxPage, kTransferTimeoutMs,
        [this, url](net::PageHttp page) { Finished(url, std::move(page)); });
  }

  void Drop() { read_.reset(); }

 private:
  void Finished(const QUrl& url, net::PageHttp page) {
    const QString anchor = url.fragment();
    if (!page.lue) {
      owner_->error_ = page.erreur;
      owner_->Show(S(ErrorHtml(url.toString(), Q(page.erreur))), "", true);
      return;
    }
    const QByteArray body = QByteArray::fromStdString(page.corps);
    // The page's own charset, else the one its markup declares, else UTF-8.
    const QString charset = Q(page.type_contenu);
    const int at = charset.indexOf("charset=", 0, Qt::CaseInsensitive);
    std::optional<QStringConverter::Encoding> e;
    if (at >= 0) e = QStringConverter::encodingForName(charset.mid(at + 8).trimmed().toLatin1());
    if (!e) e = QStringConverter::encodingForHtml(body);
    QStringDecoder decode(e.value_or(QStringConverter::Utf8));
    const QString html = decode(body);
    owner_->error_.clear();
    owner_->Show(S(html), S(anchor), false);
  }

  TCppWebBrowser* owner_;
  std::unique_ptr<net::LectureHttp> read_;
};

TCppWebBrowser::TCppWebBrowser(TComponent* Owner)
    : TWinControl(Owner), view_(new BrowserView), fetch_(std::make_unique<BrowserFetch>(this)) {
  AttachWidget(view_);
  SetBounds(0, 0, 300, 150);
  QObject::connect(view_, &QTextBrowser::anchorClicked, view_, [this](const QUrl& link) {
    if (link.scheme().isEmpty() && link.path().isEmpty() && !link.fragment().isEmpty()) {
      view_->scrollToAnchor(link.fragment());
      return;
    }
    Navigate(S(QUrl(Q(location_)).resolved(link).toString()));
  });
}

TCppWebBrowser::~TCppWebBrowser() {
  fetch_.reset();  // no reply may come back to a control on its way out
  BeginDestruction();
}

void TCppWebBrowser::Navigate(const std::string& url) {
  fetch_->Drop();
  errorPage_ = false;
  error_.clear();
  if (url.empty()) {
    location_.clear();
    Show("", "", false);
    return;
  }
  QString text = Q(url).trimmed();
  // A bare host is reached over TLS, so that its pages cannot be replaced on the way.
  if (!text.contains("://")) text = "https://" + text;
  const QUrl address(text, QUrl::StrictMode);
  location_ = S(address.isValid() ? address.toString() : text);
  const QString scheme = address.scheme().toLower();
  if (!address.isValid() || address.host().isEmpty() || (scheme != "http" && scheme != "https")) {
    error_ = "Unsupported or malformed address";
    Show(S(ErrorHtml(text, Q(error_))), "", true);
    return;
  }
  view_->setHtml("");
  fetch_->Start(address);
}

bool TCppWebBrowser::Busy() const { return fetch_ && fetch_->Busy(); }

std::string TCppWebBrowser::DocumentText() const { return S(view_->toPlainText()); }

void TCppWebBrowser::Show(const std::string& html, const std::string& anchor, bool error) {
  errorPage_ = error;
  view_->setHtml(Q(html));
  if (!anchor.empty()) view_->scrollToAnchor(Q(anchor));
  FireEvent(OnDocumentComplete, this);
}

bool TCppWebBrowser::WaitLoaded(int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (Busy() && clock.elapsed() < timeoutMs) {
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return !Busy();
}
