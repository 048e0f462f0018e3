#include "platform/qt_services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include "state/update_check.h"

namespace velmora::ui {

QtWindowChannel::QtWindowChannel(QWidget* window, std::function<void()> beforeQuit)
    : window_(window), beforeQuit_(std::move(beforeQuit)) {}

void QtWindowChannel::invokeMethod(const std::string& method,
                                   const std::optional<Arguments>& args) {
  auto intArg = [&](const char* key) -> std::optional<std::int64_t> {
    if (!args) return std::nullopt;
    auto it = args->find(key);
    if (it == args->end() || !std::holds_alternative<std::int64_t>(it->second)) {
      return std::nullopt;
    }
    return std::get<std::int64_t>(it->second);
  };
  if (method == "quit") {
    if (beforeQuit_) beforeQuit_();
    QCoreApplication::quit();
    return;
  }
  if (!window_) return;
  if (method == "startDrag") {
    if (QWindow* handle = window_->windowHandle()) handle->startSystemMove();
  } else if (method == "setSize") {
    const auto w = intArg("width");
    const auto h = intArg("height");
    if (w && h) window_->resize(static_cast<int>(*w), static_cast<int>(*h));
  } else if (method == "setAlwaysOnTop") {
    const bool wasVisible = window_->isVisible();
    window_->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    if (wasVisible) window_->show();
  }
}

void QtTickTimer::start(int periodMs, std::function<void()> fire) {
  timer_.stop();
  QObject::disconnect(&timer_, nullptr, nullptr, nullptr);
  QObject::connect(&timer_, &QTimer::timeout, [fire = std::move(fire)] { fire(); });
  timer_.start(periodMs);
}

void QtTickTimer::stop() { timer_.stop(); }

QtHttpClient::QtHttpClient() : manager_(std::make_unique<QNetworkAccessManager>()) {}

QtHttpClient::~QtHttpClient() = default;

void QtHttpClient::get(const std::string& url, const std::map<std::string, std::string>& headers,
                       int timeoutMs, std::function<void(HttpResponse)> done) {
  const QUrl address(QString::fromStdString(url));
  if (address.scheme() != "https") {
    done({});
    return;
  }
  QNetworkRequest request(address);
  for (const auto& [name, value] : headers) {
    request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
  }
  request.setTransferTimeout(timeoutMs);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = manager_->get(request);
  auto finished = std::make_shared<bool>(false);
  auto finish = [reply, finished, done](HttpResponse response) {
    if (*finished) return;
    *finished = true;
    reply->deleteLater();
    done(std::move(response));
  };
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                   [reply, finish](qint64 received, qint64) {
                     if (received > static_cast<qint64>(kUpdateReplyCap)) {
                       reply->abort();
                       finish({});
                     }
                   });
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, finish] {
    HttpResponse response;
    if (reply->error() == QNetworkReply::NoError) {
      response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
      response.body = reply->read(kUpdateReplyCap + 1).toStdString();
    }
    finish(std::move(response));
  });
  // A whole-response limit on top of the transfer timeout, which only counts idle time.
  QTimer::singleShot(timeoutMs, reply, [reply, finish] {
    reply->abort();
    finish({});
  });
}

void openWithDesktop(const std::string& url) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

}  // namespace velmora::ui
