#include "gui/report/Replay.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "files/AtomicWrite.h"
#include "gui/shell/Pictures.h"
#include "gui/sketch/Replay.h"
#include "report/FontMetrics.h"
#include "report/PdfStandardFonts.h"
#include "sketch/Sketch.h"

namespace qev::gui {

namespace {

// Pictures by file, read again when the file changed.
QImage picture(const std::string& file) {
  static QHash<QString, QPair<QDateTime, QImage>> cache;
  const QString f = QString::fromStdString(file);
  const QFileInfo info(f);
  if (!info.isFile()) return {};
  auto it = cache.find(f);
  if (it != cache.end() && it->first == info.lastModified()) return it->second;
  QImage img = decodeJpeg(f);
  if (img.isNull()) img.load(f);  // the signature may be another format
  cache.insert(f, {info.lastModified(), img});
  return img;
}

struct Scale {
  double kx, ky;  // device pixels per layout millimetre
  QPointF at(double x, double y) const { return {x * kx, y * ky}; }
  QRectF rect(double x1, double y1, double x2, double y2) const { return QRectF(at(x1, y1), at(x2, y2)).normalized(); }
};

// A display list stretched into a rectangle of the page, keeping its proportions.
void paintInto(QPainter& p, const uZeichnung::DisplayList& d, const QRectF& r) {
  if (d.empty() || d.width <= 0 || d.height <= 0) return;
  const double k = std::min(r.width() / d.width, r.height() / d.height);
  p.save();
  p.setClipRect(r);
  p.translate(r.x() + (r.width() - d.width * k) / 2, r.y() + (r.height() - d.height * k) / 2);
  p.scale(k, k);
  gui::replay(d, p);
  p.restore();
}

// The place where the dimensioned sketch of the design is drawn: the sketch of the kind of
// action in its square, the axis arrows in theirs; the squares have no frame.
void drawSketchPlace(QPainter& p, const uDruck_neu::SketchOp& op, const Scale& s) {
  const uZeichnung::Sketch sk = uZeichnung::sketchForReport(op.art);
  paintInto(p, sk.meta_druck, s.rect(op.x1, op.y1, op.x2, op.y2));
  paintInto(p, sk.meta_pfeil_druck, s.rect(op.ax1, op.ay1, op.ax2, op.ay2));
}

}  // namespace

void paintPage(QPainter& p, const uDruck_neu::Page& page) {
  QPaintDevice* d = p.device();
  const double k = page.scale / 100.0;
  const Scale s{d->logicalDpiX() / 25.4 * k, d->logicalDpiY() / 25.4 * k};
  p.save();
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  for (const uDruck_neu::PageOp& op : page.ops) {
    if (const auto* t = std::get_if<uDruck_neu::TextOp>(&op)) {
      if (t->text.empty()) continue;
      QFont f(QString::fromLatin1(uDruck_neu::sheetFace));
      f.setPointSizeF(t->pointSize * k);
      f.setBold(t->bold);
      f.setKerning(false);  // the runs advance by the plain widths
      f.setHintingPreference(QFont::PreferNoHinting);
      p.setFont(f);
      p.setPen(colourOf(t->color));
      p.drawText(s.at(t->x, t->y), QString::fromStdString(t->text));
    } else if (const auto* l = std::get_if<uDruck_neu::LineOp>(&op)) {
      p.setPen(QPen(colourOf(l->color), l->penWidth * s.kx, Qt::SolidLine, Qt::SquareCap));
      p.drawLine(s.at(l->x1, l->y1), s.at(l->x2, l->y2));
    } else if (const auto* r = std::get_if<uDruck_neu::RectOp>(&op)) {
      p.setPen(QPen(colourOf(r->color), r->penWidth * s.kx));
      p.setBrush(Qt::NoBrush);
      p.drawRect(s.rect(r->x1, r->y1, r->x2, r->y2));
    } else if (const auto* pic = std::get_if<uDruck_neu::PictureOp>(&op)) {
      const QImage img = picture(pic->file);
      if (!img.isNull()) p.drawImage(s.rect(pic->x1, pic->y1, pic->x2, pic->y2), img);
    } else if (const auto* sk = std::get_if<uDruck_neu::SketchOp>(&op)) {
      drawSketchPlace(p, *sk, s);
    }
  }
  p.restore();
}

QImage pageImage(const uDruck_neu::Page& page, double dpi) {
  const double pxPerMm = dpi / 25.4;
  QImage img(static_cast<int>(page.width * pxPerMm + 0.5), static_cast<int>(page.height * pxPerMm + 0.5),
             QImage::Format_RGB32);
  img.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
  img.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
  img.fill(Qt::white);
  QPainter p(&img);
  paintPage(p, page);
  return img;
}

QImage opImage(const uDruck_neu::PageOp& op, double dpi, QRectF* area) {
  QRectF r;
  uDruck_neu::PageOp shifted = op;
  if (const auto* pic = std::get_if<uDruck_neu::PictureOp>(&op)) {
    if (picture(pic->file).isNull()) return {};
    r = QRectF(QPointF(pic->x1, pic->y1), QPointF(pic->x2, pic->y2)).normalized();
    auto& q = std::get<uDruck_neu::PictureOp>(shifted);
    q.x1 -= r.x(), q.x2 -= r.x(), q.y1 -= r.y(), q.y2 -= r.y();
  } else if (const auto* sk = std::get_if<uDruck_neu::SketchOp>(&op)) {
    r = QRectF(QPointF(sk->x1, sk->y1), QPointF(sk->x2, sk->y2)).normalized();
    r |= QRectF(QPointF(sk->ax1, sk->ay1), QPointF(sk->ax2, sk->ay2)).normalized();
    auto& q = std::get<uDruck_neu::SketchOp>(shifted);
    q.x1 -= r.x(), q.x2 -= r.x(), q.ax1 -= r.x(), q.ax2 -= r.x();
    q.y1 -= r.y(), q.y2 -= r.y(), q.ay1 -= r.y(), q.ay2 -= r.y();
  } else {
    return {};
  }
  if (area) *area = r;
  uDruck_neu::Page alone;
  alone.width = r.width();
  alone.height = r.height();
  alone.ops.push_back(shifted);
  return pageImage(alone, dpi);
}

namespace {

// A picture for the file without embedded fonts: a JPEG file as it stands, any other picture
// converted.
bool loadForPdf(const std::string& file, uDruck_neu::JpegPicture& out) {
  if (uDruck_neu::loadJpegFile(file, out)) return true;
  const QImage img = picture(file);
  if (img.isNull()) return false;
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  if (!img.convertToFormat(QImage::Format_RGB888).save(&buf, "JPG", 92)) return false;
  out.data.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  out.width = img.width();
  out.height = img.height();
  out.components = 3;
  return true;
}

QPageSize sheetOf(const uDruck_neu::Page& page) {
  return QPageSize(QSizeF(page.width, page.height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

// The page was laid out on the printer's sheet: its size is the sheet's in whole millimetres.
bool onSheet(const QPrinter& printer, const uDruck_neu::Page& page) {
  const QSizeF mm = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
  return std::lround(mm.width()) == std::lround(page.width) && std::lround(mm.height()) == std::lround(page.height);
}

}  // namespace

bool writePdf(const QString& path, const std::vector<uDruck_neu::Page>& pages, bool embedFonts, QString* error) {
  std::string bytes;
  if (embedFonts) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter w(&buffer);
    w.setResolution(1200);
    w.setCreator("Qev");
    w.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    if (!pages.empty()) w.setPageSize(sheetOf(pages.front()));
    QPainter p;
    if (!p.begin(&w)) {
      if (error) *error = QStringLiteral("PDF");
      return false;
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (i > 0) {
        w.setPageSize(sheetOf(pages[i]));
        w.newPage();
      }
      paintPage(p, pages[i]);
    }
    if (!p.end()) {
      if (error) *error = QStringLiteral("PDF");
      return false;
    }
    bytes = pdf.toStdString();
  } else {
    bytes = uDruck_neu::pdfWithStandardFonts(pages, loadForPdf);
  }
  // As a saved project: through a link, with the old file's permissions, never over a file
  // marked read-only.
  std::string why;
  if (!uDatei::replaceFile(QFile::encodeName(path).toStdString(), bytes, why)) {
    if (error) *error = QString::fromStdString(why);
    return false;
  }
  return true;
}

bool printPages(QPrinter& printer, const std::vector<uDruck_neu::Page>& pages,
                const std::function<bool(int printed)>& goOn) {
  printer.setFullPage(true);
  // Pages laid out on the printer's sheet keep the sheet as the user chose it (a Legal sheet
  // stays Legal, not a sheet of its whole millimetres).
  if (!pages.empty() && !onSheet(printer, pages.front())) printer.setPageSize(sheetOf(pages.front()));
  QPainter p;
  if (!p.begin(&printer)) return false;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0 && goOn && !goOn(static_cast<int>(i))) {
      printer.abort();
      p.end();
      return false;
    }
    if (i > 0 && !printer.newPage()) return false;
    paintPage(p, pages[i]);
  }
  return p.end();
}

}  // namespace qev::gui
