// "clouds fetch" against a small HTTP server on the loopback address that
// this test runs (QTcpServer, served by the fetch's own event loop): a good
// run, error pages, a file that is no forecast, a transfer broken off and
// resumed, a stalled connection. Never the real service.
#include "clouds_fetch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <map>
#include <memory>

#include "cloud_forecast.h"
#include "grib_writer.h"
#include "julian_day.h"

namespace {
using namespace std::chrono_literals;

// What the server does with a path.
struct Route {
  int status = 200;
  QByteArray body;
  bool ignoreRange = false;  // answers a range with the whole body, HTTP 200
  int truncateTimes = 0;     // the next this many answers stop halfway
  bool stall = false;        // reads the request and never answers
  int hits = 0;
  QByteArray lastRange;  // the Range header of the latest request
};

class TestServer {
 public:
  TestServer() {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // One request a connection (each answer closes it): what a client
        // sends after it, on a connection it took to be open, goes unanswered.
        auto request = std::make_shared<QByteArray>();
        auto answered = std::make_shared<bool>(false);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request, answered] {
          *request += socket->readAll();
          if (!*answered && request->contains("\r\n\r\n")) {
            *answered = true;
            Answer(socket, *request);
          }
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  std::string Base() const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/forecasts";
  }
  std::map<QString, Route> routes;  // by path

 private:
  void Answer(QTcpSocket* socket, const QByteArray& request) {
    const QList<QByteArray> lines = request.split('\n');
    const QString path = QString::fromLatin1(lines.value(0).split(' ').value(1));
    const auto found = routes.find(path);
    if (found == routes.end()) return Send(socket, 404, {}, "not found", 0);
    Route& route = found->second;
    ++route.hits;
    if (route.stall) return;
    if (route.status != 200) return Send(socket, route.status, {}, "<html>error</html>", 0);
    static const QRegularExpression range(
        "^range: bytes=(\\d+)-(\\d+)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = range.match(QString::fromLatin1(request));
    route.lastRange = m.hasMatch() ? m.captured(0).toLatin1() : QByteArray();
    int status = 200;
    QByteArray body = route.body, extra;
    if (m.hasMatch() && !route.ignoreRange) {
      const qint64 from = m.captured(1).toLongLong(), to = m.captured(2).toLongLong();
      status = 206;
      body = route.body.mid(from, to - from + 1);
      extra = "Content-Range: bytes " + QByteArray::number(from) + "-" + QByteArray::number(to) +
              "/" + QByteArray::number(route.body.size()) + "\r\n";
    }
    qint64 cut = 0;
    if (route.truncateTimes > 0) {
      --route.truncateTimes;
      cut = body.size() / 2;
    }
    Send(socket, status, extra, body, cut);
  }
  // Sends a response; with cut > 0 only the first cut bytes of its body
  // (the length still announcing all of it) before the connection closes.
  static void Send(QTcpSocket* socket, int status, const QByteArray& extra, const QByteArray& body,
                   qint64 cut) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) +
                      " X\r\nContent-Length: " + QByteArray::number(body.size()) +
                      "\r\nConnection: close\r\n" + extra + "\r\n";
    socket->write(head + (cut > 0 ? body.left(cut) : body));
    socket->disconnectFromHost();
  }
  QTcpServer server_;
};

const CloudRun kRun{2026, 8, 12, 12};

TestCloudStep StepOf(long runTime, long hours) {
  TestCloudStep s;
  s.runTime = runTime;
  s.stepHours = hours;
  // Clear in the west, overcast east of 15 degrees east.
  s.percent = [](double, double lon) { return lon < 15.0 ? 0.0 : 100.0; };
  return s;
}

QByteArray Bytes(const std::string& s) {
  return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// A run's step files as the open data lay them out: other parameters around
// the tcc message, and each file's index. tccOf: the tcc piece of a step.
void Publish(TestServer& server, const std::string& base, const CloudRun& run,
             const std::function<QByteArray(int step)>& tccOf) {
  for (int step = 0; step <= 48; step += 3) {
    const QByteArray before(700, 'a'), tcc = tccOf(step), after(300, 'z');
    const std::string grib = CloudStepUrl(base, run, step, ".grib2");
    const std::string index = CloudStepUrl(base, run, step, ".index");
    const QByteArray indexText =
        "{\"domain\": \"g\", \"param\": \"2t\", \"_offset\": 0, \"_length\": 700}\n"
        "{\"domain\": \"g\", \"param\": \"tcc\", \"_offset\": 700, \"_length\": " +
        QByteArray::number(tcc.size()) +
        "}\n{\"param\": \"msl\", \"_offset\": " + QByteArray::number(700 + tcc.size()) +
        ", \"_length\": 300}\n";
    server.routes[QUrl(QString::fromStdString(grib)).path()].body = before + tcc + after;
    server.routes[QUrl(QString::fromStdString(index)).path()].body = indexText;
  }
}

QByteArray GoodTcc(const CloudRun& run, int step) {
  return Bytes(CloudGribBytes(TestCloudGrid{}, {StepOf(run.hour * 100, step)}));
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CloudsFetch : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    out_ = dir_.filePath("clouds.grib2");
    WriteEarlier();
  }
  void WriteEarlier() const {
    QFile earlier(out_);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("the earlier forecast");
  }
  CloudFetchRequest Request() const {
    CloudFetchRequest q;
    q.baseUrl = server_.Base();
    q.run = kRun;
    q.outPath = out_.toStdString();
    q.stallTimeout = 2000ms;
    return q;
  }
  QString Part() const { return out_ + "." + QString::fromStdString(kRun.Label()) + ".part"; }
  // Fetches and expects a failure whose message holds `says`, the earlier
  // file kept.
  void ExpectRefused(const CloudFetchRequest& q, const std::string& says) {
    try {
      FetchClouds(q);
      ADD_FAILURE() << "fetched, expected: " << says;
    } catch (const CloudFetchError& e) {
      EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
    }
    EXPECT_EQ(ReadAll(out_), QByteArray("the earlier forecast"));
  }
  QTemporaryDir dir_;
  QString out_;
  TestServer server_;
};

TEST_F(CloudsFetch, GoodRunReplacesTheFileWithEveryStepsCloudCover) {
  Publish(server_, server_.Base(), kRun, [](int step) { return GoodTcc(kRun, step); });
  const CloudFetchResult result = FetchClouds(Request());
  EXPECT_EQ(result.run.Label(), "2026081212");
  EXPECT_EQ(result.steps, 17);
  EXPECT_EQ(result.resumedBytes, 0u);
  EXPECT_FALSE(QFileInfo::exists(Part()));
  QByteArray expected;
  for (int step = 0; step <= 48; step += 3) expected += GoodTcc(kRun, step);
  EXPECT_EQ(ReadAll(out_), expected);
  const clouds::CloudForecast f = clouds::CloudForecast::Read(out_.toStdString());
  double noon = 0.0, last = 0.0;
  JulianDay(2026, 8, 12, 12, 0, &noon);
  JulianDay(2026, 8, 14, 12, 0, &last);
  EXPECT_NEAR(f.FirstJdUt(), noon, 1e-9);
  EXPECT_NEAR(f.LastJdUt(), last, 1e-9);
  EXPECT_NEAR(*f.CoverAt(52.0, 12.0, noon + 0.4), 0.0, 1e-3);
  EXPECT_NEAR(*f.CoverAt(52.0, 18.0, noon + 0.4), 1.0, 1e-3);
}

TEST_F(CloudsFetch, LatestIsTheNewestRunWhoseLastStepIsPublished) {
  // At 20:30 UT the 18 UT run is not out yet (its files come about an hour
  // later and step by step); the 12 UT run is.
  Publish(server_, server_.Base(), kRun, [](int step) { return GoodTcc(kRun, step); });
  const CloudRun run18{2026, 8, 12, 18};
  server_
      .routes[QUrl(QString::fromStdString(CloudStepUrl(server_.Base(), run18, 0, ".index"))).path()]
      .body = "{\"param\": \"tcc\", \"_offset\": 0, \"_length\": 100}\n";
  CloudFetchRequest q = Request();
  q.run.reset();
  q.nowUtc = QDateTime(QDate(2026, 8, 12), QTime(20, 30), Qt::UTC);
  EXPECT_EQ(FetchClouds(q).run.Label(), "2026081212");
  // Four runs back (a day) and nothing: one line saying so.
  WriteEarlier();
  q.nowUtc = QDateTime(QDate(2026, 8, 14), QTime(20, 30), Qt::UTC);
  ExpectRefused(q, "none of the last 4 runs is published");
}

TEST_F(CloudsFetch, ErrorPagesAndAnswersThatAreNoForecastKeepTheEarlierFile) {
  Publish(server_, server_.Base(), kRun, [](int step) { return GoodTcc(kRun, step); });
  const QString index6 =
      QUrl(QString::fromStdString(CloudStepUrl(server_.Base(), kRun, 6, ".index"))).path();
  const QString grib6 =
      QUrl(QString::fromStdString(CloudStepUrl(server_.Base(), kRun, 6, ".grib2"))).path();
  const auto original = server_.routes;
  struct Case {
    const char* what;
    std::function<void(std::map<QString, Route>&)> change;
    const char* says;
    bool arrivedWhole = false;  // every byte came, and the file does not read
  };
  const Case cases[] = {
      {"not found", [&](auto& r) { r[index6].status = 404; }, "HTTP 404"},
      {"server error", [&](auto& r) { r[grib6].status = 500; }, "HTTP 500"},
      {"an HTML page for the index",
       [&](auto& r) { r[index6].body = "<html><body>Maintenance</body></html>"; },
       "is not an index"},
      {"an index without tcc",
       [&](auto& r) { r[index6].body = "{\"param\": \"2t\", \"_offset\": 0, \"_length\": 700}\n"; },
       "lists no total cloud cover"},
      {"an HTML page for the data, range ignored",
       [&](auto& r) {
         r[grib6].body = "<html><body>Please log in</body></html>";
         r[grib6].ignoreRange = true;
       },
       "does not serve byte ranges"},
      {"HTML bytes where the message should be",
       [&](auto& r) { r[grib6].body.replace(700, 40, QByteArray(40, '<')); },
       "holds 16 steps of cloud cover, not the 17 asked", true},
      {"a truncated message",
       [&](auto& r) {
         const QByteArray tcc = GoodTcc(kRun, 6);
         r[grib6].body = QByteArray(700, 'a') + tcc.left(tcc.size() - 200);
         r[index6].body = "{\"param\": \"tcc\", \"_offset\": 700, \"_length\": " +
                          QByteArray::number(tcc.size() - 200) + "}\n";
       },
       "message 3, is damaged", true},
      {"another parameter",
       [&](auto& r) {
         const QByteArray other = Bytes(CloudGribBytes(TestCloudGrid{}, {StepOf(1200, 6)}, 0, 0));
         r[grib6].body = QByteArray(700, 'a') + other;
         r[index6].body = "{\"param\": \"tcc\", \"_offset\": 700, \"_length\": " +
                          QByteArray::number(other.size()) + "}\n";
       },
       "not total cloud cover", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_.routes = original;
    c.change(server_.routes);
    ExpectRefused(Request(), c.says);
    // A file that arrived whole but does not read is not kept for resuming.
    if (c.arrivedWhole) {
      EXPECT_FALSE(QFileInfo::exists(Part()));
    }
    QFile::remove(Part());
  }
}

TEST_F(CloudsFetch, BrokenTransferIsResumedWithARangeFromWhereItStopped) {
  Publish(server_, server_.Base(), kRun, [](int step) { return GoodTcc(kRun, step); });
  const QString grib9 =
      QUrl(QString::fromStdString(CloudStepUrl(server_.Base(), kRun, 9, ".grib2"))).path();
  server_.routes[grib9].truncateTimes = 1;
  ExpectRefused(Request(), "run the same fetch again to resume it");
  const qint64 kept = QFileInfo(Part()).size();
  // Steps 0 to 6 and half of step 9's message.
  qint64 expectedKept = GoodTcc(kRun, 9).size() / 2;
  for (int step = 0; step <= 6; step += 3) expectedKept += GoodTcc(kRun, step).size();
  EXPECT_EQ(kept, expectedKept);

  const CloudFetchResult result = FetchClouds(Request());
  EXPECT_EQ(result.resumedBytes, static_cast<uint64_t>(kept));
  // Step 9's rest asked from the byte after the kept half (its message
  // begins at 700 in the step's file). Qt may have sent the broken request
  // once more on its own; its answer goes nowhere: the file below shows it.
  const qint64 tcc9 = GoodTcc(kRun, 9).size();
  EXPECT_EQ(server_.routes[grib9].lastRange, "Range: bytes=" + QByteArray::number(700 + tcc9 / 2) +
                                                 "-" + QByteArray::number(700 + tcc9 - 1));
  QByteArray expected;
  for (int step = 0; step <= 48; step += 3) expected += GoodTcc(kRun, step);
  EXPECT_EQ(ReadAll(out_), expected);
  EXPECT_FALSE(QFileInfo::exists(Part()));
}

TEST_F(CloudsFetch, StalledConnectionIsGivenUpAfterTheTimeout) {
  Publish(server_, server_.Base(), kRun, [](int step) { return GoodTcc(kRun, step); });
  const QString grib3 =
      QUrl(QString::fromStdString(CloudStepUrl(server_.Base(), kRun, 3, ".grib2"))).path();
  server_.routes[grib3].stall = true;
  CloudFetchRequest q = Request();
  q.stallTimeout = 300ms;
  ExpectRefused(q, "no data from 127.0.0.1 for 0.3 s");
  EXPECT_EQ(server_.routes[grib3].hits, 1);
}

TEST(CloudsFetchRequest, AddressesRunsAndPaths) {
  EXPECT_NO_THROW(CheckCloudsBaseUrl("https://data.ecmwf.int/forecasts"));
  EXPECT_NO_THROW(CheckCloudsBaseUrl("http://127.0.0.1:8080/forecasts"));
  EXPECT_NO_THROW(CheckCloudsBaseUrl("http://localhost/x"));
  EXPECT_NO_THROW(CheckCloudsBaseUrl("http://[::1]:81/x"));
  for (const char* bad : {"http://data.ecmwf.int/forecasts", "ftp://127.0.0.1/x", "data.ecmwf.int",
                          "", "file:///etc/passwd", "http://127.0.0.1.example.org/"}) {
    SCOPED_TRACE(bad);
    try {
      CheckCloudsBaseUrl(bad);
      ADD_FAILURE();
    } catch (const CloudFetchError& e) {
      EXPECT_TRUE(e.usage());
    }
  }
  EXPECT_FALSE(ParseCloudRun("latest").has_value());
  EXPECT_EQ(ParseCloudRun("2026081218")->Label(), "2026081218");
  for (const char* bad : {"2026081203", "2026021900x", "2026023000", "20260812", "yesterday", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ParseCloudRun(bad), std::invalid_argument);
  }
  // The open data's file names: the 00 and 12 UT runs in stream oper, 06
  // and 18 UT in scda.
  EXPECT_EQ(CloudStepUrl("https://data.ecmwf.int/forecasts/", {2026, 5, 12, 0}, 24, ".grib2"),
            "https://data.ecmwf.int/forecasts/20260512/00z/ifs/0p25/oper/"
            "20260512000000-24h-oper-fc.grib2");
  EXPECT_EQ(CloudStepUrl("https://m.example/f", {2026, 5, 12, 18}, 3, ".index"),
            "https://m.example/f/20260512/18z/ifs/0p25/scda/20260512180000-3h-scda-fc.index");
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
