#pragma once
// One print document on a printer (or a PDF file): the drawing operations of the
// surface on the printable area, page size in twips, new page, end of document and
// the image of a window. The document starts at the first drawing; the surface's
// state (scale, font, colours, pen) stays from one document to the next, as the
// printing procedures expect.
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "platform/core/atomic_file.h"
#include "platform/ui/painter_surface.h"

class QWidget;

namespace ft {

class PrintJob {
public:
    explicit PrintJob(QPrinter& printer);
    // An open document is ended as by endIncomplete().
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Starts the document unless it runs; false when the printer cannot be used.
    bool begin();
    bool isActive() const { return painter_.isActive(); }

    // The drawing operations; the first use starts the document. Without a usable
    // printer they draw nothing (check begin()).
    PainterSurface& surface();

    // The paper in twips, in the orientation set.
    int pageWidthTwips() const;
    int pageHeightTwips() const;

    bool newPage();
    // Ends the document: the page goes to the printer, or the PDF file, written beside
    // its target, replaces the target; false when either fails.
    bool endDoc();
    // Ends a document that failed part way: a printer gets what was drawn, a PDF file is
    // not written and the file of that name stays as it was.
    void endIncomplete();

    // The window's client area with everything visible on it, as large as on the screen
    // (smaller if the page is too small), from the top-left of the printable area.
    bool printWidgetImage(QWidget& widget);

private:
    void restoreOutputName();

    QPrinter& printer_;
    // A PDF file is printed into a temporary file beside the one the user named.
    std::unique_ptr<FileBesideTarget> pdf_;
    QString pdfName_;
    QPainter painter_;
    PainterSurface surface_;
};

}  // namespace ft
