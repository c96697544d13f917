#pragma once

#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>

#include <memory>

namespace gridcraft::testing {

// A printer that takes the page and then fails the way a print system can: its paint engine
// will not end the page, or the printer reports an error or an aborted job once the page is
// sent. What it was given is told to the test's record, which outlives the printer.
class RefusingPrinter : public QPrinter {
public:
    enum class Fault { None, EndFails, Error, Aborted };
    struct Record {
        int pictures = 0;       // images drawn on the page
        bool lossless = false;  // each of them with QPainter::LosslessImageRendering
    };

    RefusingPrinter(Fault fault, Record& record) : engine_(std::make_unique<Engine>(fault, record)) {
        setEngines(engine_.get(), engine_.get());
    }

private:
    struct Engine : QPaintEngine, QPrintEngine {
        Engine(Fault f, Record& r) : fault(f), record(r) {}
        Fault fault;
        Record& record;
        QPrinter::PrinterState state = QPrinter::Idle;

        // The paint engine: takes pictures, draws nothing.
        bool begin(QPaintDevice*) override {
            state = QPrinter::Active;
            return true;
        }
        bool end() override {
            state = fault == Fault::Error     ? QPrinter::Error
                    : fault == Fault::Aborted ? QPrinter::Aborted
                                              : QPrinter::Idle;
            return fault != Fault::EndFails;
        }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { picture(); }
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
            picture();
        }
        void picture() {
            const bool lossless = painter()->renderHints().testFlag(QPainter::LosslessImageRendering);
            record.lossless = (record.pictures == 0 || record.lossless) && lossless;
            ++record.pictures;
        }
        QPaintEngine::Type type() const override { return QPaintEngine::User; }

        // The print engine: a page of 8.5 by 11 inches at 600 dots per inch.
        void setProperty(PrintEnginePropertyKey, const QVariant&) override {}
        QVariant property(PrintEnginePropertyKey key) const override {
            return key == PPK_Resolution ? QVariant(600) : QVariant();
        }
        bool newPage() override { return true; }
        bool abort() override { return false; }
        int metric(QPaintDevice::PaintDeviceMetric metric) const override {
            switch (metric) {
                case QPaintDevice::PdmWidth:
                    return 5100;
                case QPaintDevice::PdmHeight:
                    return 6600;
                case QPaintDevice::PdmDpiX:
                case QPaintDevice::PdmDpiY:
                case QPaintDevice::PdmPhysicalDpiX:
                case QPaintDevice::PdmPhysicalDpiY:
                    return 600;
                case QPaintDevice::PdmWidthMM:
                    return 216;
                case QPaintDevice::PdmHeightMM:
                    return 279;
                case QPaintDevice::PdmDepth:
                    return 32;
                case QPaintDevice::PdmNumColors:
                    return 0;
                default:
                    return 1;
            }
        }
        QPrinter::PrinterState printerState() const override { return state; }
    };
    std::unique_ptr<Engine> engine_;
};

}  // namespace gridcraft::testing
