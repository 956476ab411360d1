// Charts into PNG, SVG and PDF files.
#include "chart_file.h"

#include <string>
#include <string_view>

#include "output.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

QString RenderChart(const QString& kind, const QString& title, const QString& description,
                    int width, int height,
                    const std::function<void(QPainter&, const QRectF&)>& draw, QByteArray* bytes) {
  const QRectF area(0, 0, width, height);
  QBuffer buffer(bytes);
  buffer.open(QIODevice::WriteOnly);
  if (kind == QLatin1String("png")) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      draw(painter, area);
    }
    return image.save(&buffer, "PNG") ? QString() : QStringLiteral("the PNG could not be encoded");
  }
  if (kind == QLatin1String("svg")) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(width, height));
    svg.setViewBox(area);
    svg.setTitle(title);
    svg.setDescription(description);
    QPainter painter;
    if (!painter.begin(&svg)) return QStringLiteral("the SVG could not be drawn");
    draw(painter, area);
    painter.end();
    return QString();
  }
  if (kind == QLatin1String("pdf")) {
    QPdfWriter pdf(&buffer);
    // One page of the chart's shape, 254 mm wide.
    const double widthMm = 254.0;
    pdf.setPageSize(QPageSize(QSizeF(widthMm, widthMm * height / width), QPageSize::Millimeter));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(600);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Skyvane"));
    QPainter painter;
    if (!painter.begin(&pdf)) return QStringLiteral("the PDF could not be drawn");
    const QRect page = painter.viewport();
    draw(painter, QRectF(page));
    painter.end();
    return QString();
  }
  return QStringLiteral("the file name must end in .png, .svg or .pdf");
}

QString SaveChartFile(const QString& path, const QString& title, const QString& description,
                      int width, int height,
                      const std::function<void(QPainter&, const QRectF&)>& draw) {
  const QString shown = QString::fromStdString(QuotedValue(path.toStdString()));
  QByteArray bytes;
  const QString error = RenderChart(QFileInfo(path).suffix().toLower(), title, description, width,
                                    height, draw, &bytes);
  if (!error.isEmpty()) return QStringLiteral("%1: %2").arg(shown, error);
  const std::string reason =
      ReplaceFile(path.toStdString(),
                  std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!reason.empty()) {
    return QStringLiteral("cannot write %1: %2").arg(shown, QString::fromStdString(reason));
  }
  return QString();
}
