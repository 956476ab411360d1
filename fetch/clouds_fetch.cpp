// Fetching ECMWF's open-data total cloud cover by byte range, resumably.
#include "clouds_fetch.h"

#include <QByteArray>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUrl>
#include <cstdio>
#include <functional>
#include <vector>

#include "cloud_forecast.h"
#include "output.h"

namespace {
// An index of one step lists every parameter of the file (about a hundred
// lines of 300 bytes); a megabyte is far more than any holds.
constexpr qint64 kMaxIndexBytes = 1 << 20;
// Runs looked at for "latest": a day's four.
constexpr int kLatestRunsTried = 4;
// The files of a run are published about an hour after its time.
constexpr qint64 kPublishDelaySeconds = 3600;

struct Piece {
  std::string url;
  qint64 offset = 0;
  qint64 length = 0;
};

// What one request brought: its HTTP status (0 without an answer), the
// network error (QNetworkReply::NoError when it ended well), its text.
struct Answer {
  int status = 0;
  QNetworkReply::NetworkError error = QNetworkReply::NoError;
  QString errorText;
  bool timedOut = false;
  QByteArray contentRange;
};

std::string HostOf(const std::string& url) {
  return QUrl(QString::fromStdString(url)).host().toStdString();
}

// Sends a GET of url (with a byte range from `from` to `to`, both included,
// when to >= from) and hands every byte of the body to sink while the
// status is 2xx. A sink returning false ends the transfer (too much).
Answer Get(QNetworkAccessManager& manager, const std::string& url, qint64 from, qint64 to,
           std::chrono::milliseconds stall, const std::function<bool(const QByteArray&)>& sink) {
  QNetworkRequest request{QUrl(QString::fromStdString(url))};
  // Bytes as they lie on the server: a range counts them, and a compressed
  // answer would be another file's bytes.
  request.setRawHeader("Accept-Encoding", "identity");
  request.setRawHeader("User-Agent", "Skyvane");
  if (to >= from) {
    request.setRawHeader(
        "Range", QByteArray("bytes=") + QByteArray::number(from) + "-" + QByteArray::number(to));
  }
  request.setTransferTimeout(static_cast<int>(stall.count()));
  QNetworkReply* reply = manager.get(request);
  Answer answer;
  bool refused = false;
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray bytes = reply->readAll();
    if (refused || answer.status < 200 || answer.status > 299) return;
    if (!sink(bytes)) {
      refused = true;
      reply->abort();
    }
  });
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  if (!reply->isFinished()) loop.exec();
  answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  answer.error = reply->error();
  answer.errorText = reply->errorString();
  // Qt ends a transfer that brought nothing for the transfer timeout as
  // "operation canceled"; nothing else here cancels one but a refused sink.
  answer.timedOut = !refused && (answer.error == QNetworkReply::OperationCanceledError ||
                                 answer.error == QNetworkReply::TimeoutError);
  answer.contentRange = reply->rawHeader("Content-Range");
  reply->deleteLater();
  return answer;
}

// Throws the failure of an answer, if any: no answer, an HTTP error, a stall.
void RequireSuccess(const Answer& answer, const std::string& url, std::chrono::milliseconds stall) {
  if (answer.timedOut) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(stall.count()) / 1000.0);
    throw CloudFetchError("no data from " + HostOf(url) + " for " + seconds +
                          " s; the transfer was given up (" + url +
                          "); run the same fetch again to resume it");
  }
  if (answer.status >= 300) {
    throw CloudFetchError("the server answered HTTP " + std::to_string(answer.status) + " for " +
                          url);
  }
  if (answer.error != QNetworkReply::NoError) {
    throw CloudFetchError("cannot fetch " + url + ": " + answer.errorText.toStdString());
  }
}

// The tcc message of a step's index: its offset and length in the step's file.
Piece TccPiece(const QByteArray& index, const std::string& indexUrl, const std::string& gribUrl) {
  const CloudIndexEntry entry = TccIndexEntry(index, indexUrl);
  return {gribUrl, static_cast<qint64>(entry.offset), static_cast<qint64>(entry.length)};
}

// The run of a UTC instant's 6-hour slot.
CloudRun RunAt(const QDateTime& utc) {
  const QDate d = utc.date();
  return {d.year(), d.month(), d.day(), utc.time().hour() / 6 * 6};
}

QDateTime RunTime(const CloudRun& run) {
  return QDateTime(QDate(run.year, run.month, run.day), QTime(run.hour, 0), Qt::UTC);
}

bool IsLoopbackHost(const QString& host) {
  if (host.compare("localhost", Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

class Fetcher {
 public:
  explicit Fetcher(const CloudFetchRequest& request) : q_(request) {}

  CloudFetchResult Run() {
    const CloudRun run = q_.run ? *q_.run : LatestRun();
    std::vector<Piece> pieces;
    for (int step = 0; step <= q_.lastStepHours; step += 3) {
      const std::string indexUrl = CloudStepUrl(q_.baseUrl, run, step, ".index");
      pieces.push_back(TccPiece(FetchIndex(indexUrl, nullptr), indexUrl,
                                CloudStepUrl(q_.baseUrl, run, step, ".grib2")));
    }
    const std::string partPath = q_.outPath + "." + run.Label() + ".part";
    CloudFetchResult result;
    result.run = run;
    result.resumedBytes = Download(pieces, partPath);
    QFile part(QString::fromStdString(partPath));
    if (!part.open(QIODevice::ReadOnly)) {
      throw CloudFetchError("cannot read the downloaded " + partPath + ": " +
                            part.errorString().toStdString());
    }
    const QByteArray bytes = part.readAll();
    part.close();
    try {
      const clouds::CloudForecast forecast = clouds::CloudForecast::FromBytes(
          std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                         static_cast<size_t>(bytes.size())),
          "downloaded from " + q_.baseUrl);
      result.steps = static_cast<int>(forecast.StepCount());
      if (forecast.StepCount() != pieces.size()) {
        throw clouds::CloudError(
            "the downloaded forecast holds " + std::to_string(forecast.StepCount()) +
            " steps of cloud cover, not the " + std::to_string(pieces.size()) + " asked");
      }
    } catch (const clouds::CloudError& e) {
      QFile::remove(QString::fromStdString(partPath));
      throw CloudFetchError(std::string(e.what()) + "; " + q_.outPath + " is kept as it was");
    }
    if (const std::string error = ReplaceFile(
            q_.outPath, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        !error.empty()) {
      throw CloudFetchError("cannot write " + q_.outPath + ": " + error);
    }
    QFile::remove(QString::fromStdString(partPath));
    result.bytes = static_cast<uint64_t>(bytes.size());
    return result;
  }

 private:
  // The index's bytes; *missing (when given) is set instead of throwing for
  // an index the server does not have (HTTP 404).
  QByteArray FetchIndex(const std::string& url, bool* missing) {
    QByteArray index;
    const Answer answer = Get(manager_, url, 0, -1, q_.stallTimeout, [&](const QByteArray& b) {
      index += b;
      return index.size() <= kMaxIndexBytes;
    });
    if (missing != nullptr) *missing = answer.status == 404;
    if (missing != nullptr && *missing) return {};
    if (index.size() > kMaxIndexBytes) throw CloudFetchError(url + " is larger than an index");
    RequireSuccess(answer, url, q_.stallTimeout);
    return index;
  }

  // The newest run whose last step's index is published.
  CloudRun LatestRun() {
    const QDateTime now =
        (q_.nowUtc.isValid() ? q_.nowUtc : QDateTime::currentDateTimeUtc()).toUTC();
    QDateTime slot = RunTime(RunAt(now.addSecs(-kPublishDelaySeconds)));
    for (int k = 0; k < kLatestRunsTried; ++k, slot = slot.addSecs(-6 * 3600)) {
      const CloudRun run = RunAt(slot);
      bool missing = false;
      FetchIndex(CloudStepUrl(q_.baseUrl, run, q_.lastStepHours, ".index"), &missing);
      if (!missing) return run;
    }
    throw CloudFetchError("none of the last " + std::to_string(kLatestRunsTried) +
                          " runs is published at " + q_.baseUrl + " (up to step " +
                          std::to_string(q_.lastStepHours) + " h)");
  }

  // Brings the partial file to every piece's bytes in order, resuming from
  // what it holds. Returns the bytes that were already there.
  uint64_t Download(const std::vector<Piece>& pieces, const std::string& partPath) {
    qint64 total = 0;
    for (const Piece& p : pieces) total += p.length;
    // The reader takes no more (kMaxCloudFileBytes); nothing larger is fetched.
    if (static_cast<uint64_t>(total) > clouds::kMaxCloudFileBytes) {
      throw CloudFetchError("the indexes give the cloud cover " + std::to_string(total) +
                            " bytes, more than the 512 MB read as a forecast; nothing fetched");
    }
    QFile part(QString::fromStdString(partPath));
    const QFileInfo info(part);
    if (info.exists() && (!info.isFile() || info.size() > total)) {
      // Not a partial download of these pieces: begun again.
      if (!part.remove()) {
        throw CloudFetchError("cannot remove the stale partial download " + partPath);
      }
    }
    if (!part.open(QIODevice::WriteOnly | QIODevice::Append)) {
      throw CloudFetchError("cannot write " + partPath + ": " + part.errorString().toStdString());
    }
    const qint64 resumed = part.size();
    qint64 done = resumed;
    qint64 start = 0;  // the piece's first byte in the partial file
    for (const Piece& p : pieces) {
      if (done >= start + p.length) {
        start += p.length;
        continue;
      }
      const qint64 from = p.offset + (done - start);
      const qint64 to = p.offset + p.length - 1;
      qint64 got = 0;
      bool writeFailed = false;
      const Answer answer =
          Get(manager_, p.url, from, to, q_.stallTimeout, [&](const QByteArray& bytes) {
            const qint64 wanted = std::min<qint64>(bytes.size(), to - from + 1 - got);
            if (wanted <= 0) return false;
            if (part.write(bytes.constData(), wanted) != wanted || !part.flush()) {
              writeFailed = true;
              return false;
            }
            got += wanted;
            return true;
          });
      if (writeFailed) {
        throw CloudFetchError("cannot write " + partPath + ": " + part.errorString().toStdString());
      }
      if (answer.status == 200) {
        throw CloudFetchError(
            HostOf(p.url) + " does not serve byte ranges (HTTP 200 for a range of " + p.url + ")");
      }
      if (answer.timedOut || answer.status != 206) RequireSuccess(answer, p.url, q_.stallTimeout);
      if (answer.status != 206 ||
          !answer.contentRange.startsWith("bytes " + QByteArray::number(from) + "-")) {
        throw CloudFetchError("the server did not answer the byte range asked of " + p.url);
      }
      done += got;
      if (got != to - from + 1) {
        // A connection closed early: what came is kept for the next fetch.
        throw CloudFetchError("the transfer of " + p.url + " ended after " + std::to_string(got) +
                              " of " + std::to_string(to - from + 1) + " bytes" +
                              (answer.error != QNetworkReply::NoError
                                   ? " (" + answer.errorText.toStdString() + ")"
                                   : std::string()) +
                              "; run the same fetch again to resume it");
      }
      start += p.length;
    }
    return static_cast<uint64_t>(resumed);
  }

  const CloudFetchRequest& q_;
  QNetworkAccessManager manager_;
};
}  // namespace

CloudIndexEntry TccIndexEntry(const QByteArray& index, const std::string& indexUrl) {
  for (const QByteArray& line : index.split('\n')) {
    if (line.trimmed().isEmpty()) continue;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
      throw CloudFetchError(indexUrl + " is not an index of the forecast (a line is not JSON)");
    }
    const QJsonObject o = doc.object();
    if (o.value("param").toString() != "tcc") continue;
    const double offset = o.value("_offset").toDouble(-1.0);
    const double length = o.value("_length").toDouble(-1.0);
    if (!(offset >= 0.0 && offset < 1e12) ||
        !(length >= 16.0 && length <= static_cast<double>(kMaxCloudMessageBytes))) {
      throw CloudFetchError(indexUrl + " gives the cloud cover an offset or length not read here");
    }
    return {static_cast<int64_t>(offset), static_cast<int64_t>(length)};
  }
  throw CloudFetchError(indexUrl + " lists no total cloud cover (param tcc)");
}

std::string CloudRun::Label() const {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d", year, month, day, hour);
  return text;
}

std::optional<CloudRun> ParseCloudRun(const std::string& text) {
  if (text == "latest") return std::nullopt;
  static const QRegularExpression pattern("^(\\d{4})(\\d{2})(\\d{2})(\\d{2})$");
  const QRegularExpressionMatch m = pattern.match(QString::fromStdString(text));
  if (!m.hasMatch()) {
    throw std::invalid_argument("latest or YYYYMMDDHH, the run's day and hour");
  }
  const CloudRun run{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                     m.captured(4).toInt()};
  if (!QDate::isValid(run.year, run.month, run.day)) {
    throw std::invalid_argument("no such day");
  }
  if (run.hour % 6 != 0 || run.hour > 18) {
    throw std::invalid_argument("the runs are at 00, 06, 12 and 18 UT");
  }
  return run;
}

void CheckCloudsBaseUrl(const std::string& baseUrl) {
  const QUrl url(QString::fromStdString(baseUrl), QUrl::StrictMode);
  if (!url.isValid() || url.isRelative() || url.host().isEmpty()) {
    throw CloudFetchError("the address " + QuotedValue(baseUrl) + " is not an http(s) URL", true);
  }
  if (url.scheme() == "https") return;
  if (url.scheme() == "http" && IsLoopbackHost(url.host())) return;
  throw CloudFetchError("the address " + QuotedValue(baseUrl) +
                            " is not https (plain http is taken only from this computer)",
                        true);
}

std::string CloudStepUrl(const std::string& baseUrl, const CloudRun& run, int stepHours,
                         const char* extension) {
  std::string base = baseUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  const std::string day = run.Label().substr(0, 8);
  char hour[4];
  std::snprintf(hour, sizeof hour, "%02d", run.hour);
  // The 06 and 18 UT runs are the short cut-off forecast, stream scda.
  const std::string stream = run.hour % 12 == 0 ? "oper" : "scda";
  return base + "/" + day + "/" + hour + "z/ifs/0p25/" + stream + "/" + run.Label() + "0000-" +
         std::to_string(stepHours) + "h-" + stream + "-fc" + extension;
}

CloudFetchResult FetchClouds(const CloudFetchRequest& request) {
  CheckCloudsBaseUrl(request.baseUrl);
  if (request.lastStepHours < 3 || request.lastStepHours > 144 || request.lastStepHours % 3 != 0) {
    throw CloudFetchError("the last step is 3 to 144 hours, a multiple of 3", true);
  }
  Fetcher fetcher(request);
  return fetcher.Run();
}
