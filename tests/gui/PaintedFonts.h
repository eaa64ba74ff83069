#pragma once
// A paint device that keeps the text and font of every text painted on it: the font a widget
// really paints with, whatever its style or a style sheet makes of it.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>
#include <utility>
#include <vector>

namespace qev::test {

class PaintedFonts : public QPaintDevice {
 public:
  PaintedFonts() = default;
  ~PaintedFonts() override = default;
  QPaintEngine* paintEngine() const override { return &engine_; }
  const std::vector<std::pair<QString, QFont>>& texts() const { return engine_.texts; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
      case PdmHeight:
        return 2000;
      case PdmWidthMM:
      case PdmHeightMM:
        return 529;  // 2000 px at 96 dpi
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return 1 << 24;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 0;
    }
  }

 private:
  struct Engine : QPaintEngine {
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // The base engine draws each polygon of one kind of point as one of the other.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF&, const QTextItem& t) override { texts.emplace_back(t.text(), t.font()); }
    Type type() const override { return QPaintEngine::User; }
    std::vector<std::pair<QString, QFont>> texts;
  };
  mutable Engine engine_;
};

}  // namespace qev::test
