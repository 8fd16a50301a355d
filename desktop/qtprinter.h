#pragma once
// The program's printer over a QPrinter. Positions and sizes are in the scale unit last set:
// twips until setscalecm, then centimetres (1440 / 2.54 twips each), measured from the top-left
// corner of the printable area. The document begins with the first drawing call (print, drawpicture,
// newpage) and ends with enddoc; the settings (font, pen, position) may come before it.
//
// Text runs on from the current position; a line feed (alone or after a carriage return) and
// the line end of a print move to the left edge one line lower. A line that would reach below
// the printable area goes onto a new page, started when the line is drawn, so a report that
// ends at the foot of a page leaves no empty page behind.
//
// Every failure (the document cannot begin, the printer reports an error, a new page or the end
// of the document fails, a PDF file that was not written whole, a picture without pixels) throws
// platformfailure.

#include <QString>
#include <memory>

#include "services.h"

class QFont;
class QPainter;
class QPrinter;

class qtprinter : public printer {
public:
    explicit qtprinter(QPrinter& device);
    ~qtprinter() override;
    qtprinter(const qtprinter&) = delete;
    qtprinter& operator=(const qtprinter&) = delete;

    void setscalecm() override;
    void setbold(bool on) override;
    void setfontname(const std::string& name) override;
    void setfontsize(double points) override;
    void setpos(double x, double y) override;
    void print(const std::string& text, bool lineend) override;
    double scalewidth() override;
    double scaleheight() override;
    double scaleleft() override;
    double scaletop() override;
    void setdrawwidth(int width) override;
    // The picture must be one this backend captured (its pixels a QImage). The source rectangle
    // goes back to the picture's pixels through the screen's twips per pixel.
    void drawpicture(const bitmap& picture, double dx, double dy, double dw, double dh, double sx, double sy, double sw,
                     double sh) override;
    void newpage() override;
    void enddoc() override;

    // Where the next text goes, in the scale unit.
    double currentx() const { return fromdevice(x_); }
    double currenty() const { return fromdevice(y_); }
    // True while a document is open (begun and not yet ended).
    bool active() const { return painter_ != nullptr; }
    // Closes a document that a failure left open, so that the device can be set up again; its
    // pages are dropped where the device can abort, printed as they stand otherwise.
    void abandon();

private:
    QPainter& painter();
    QFont font() const;
    // The open document's painter takes up the font settings.
    void refont();
    void check() const;
    double todevice(double units) const; // scale units to device pixels
    double fromdevice(double px) const;
    double lineheight() const;
    void lineend();

    QPrinter& device_;
    std::unique_ptr<QPainter> painter_;
    double twipsperunit_ = 1; // 1 for twips, 1440 / 2.54 for centimetres
    double x_ = 0, y_ = 0;    // current position in device pixels
    bool bold_ = false;
    QString family_;    // empty: the default face
    double points_ = 0; // 0: the default size
    int penwidth_ = 1;
};
