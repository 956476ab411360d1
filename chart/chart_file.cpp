// Charts into PNG, SVG and PDF files.
#include "chart_file.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

QString SaveChartFile(const QString& path, const QString& title, const QString& description,
                      int width, int height,
                      const std::function<void(QPainter&, const QRectF&)>& draw) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  const QRectF area(0, 0, width, height);
  if (suffix == QLatin1String("png")) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      draw(painter, area);
    }
    if (!image.save(path, "PNG")) {
      return QStringLiteral("cannot write %1").arg(path);
    }
    return {};
  }
  if (suffix == QLatin1String("svg")) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(width, height));
    svg.setViewBox(area);
    svg.setTitle(title);
    svg.setDescription(description);
    QPainter painter;
    if (!painter.begin(&svg)) {
      return QStringLiteral("cannot write %1").arg(path);
    }
    draw(painter, area);
    painter.end();
    return QFileInfo(path).size() > 0 ? QString() : QStringLiteral("cannot write %1").arg(path);
  }
  if (suffix == QLatin1String("pdf")) {
    QPdfWriter pdf(path);
    // One page of the chart's shape, 254 mm wide.
    const double widthMm = 254.0;
    pdf.setPageSize(QPageSize(QSizeF(widthMm, widthMm * height / width), QPageSize::Millimeter));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(600);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Skyvane"));
    QPainter painter;
    if (!painter.begin(&pdf)) {
      return QStringLiteral("cannot write %1").arg(path);
    }
    const QRect page = painter.viewport();
    draw(painter, QRectF(page));
    painter.end();
    return QFileInfo(path).size() > 0 ? QString() : QStringLiteral("cannot write %1").arg(path);
  }
  return QStringLiteral("%1: the file name must end in .png, .svg or .pdf").arg(path);
}
