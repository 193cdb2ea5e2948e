#pragma once

#include "platform/Error.h"
#include "platform/report/Pattern.h"

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QRectF>

#include <functional>

// A report template, as docs/templates.md describes it. Positions and sizes are in millimetres.
namespace bx::report {

/// Where something stands in a template.
struct Place {
    QString file;
    QString path;  ///< "detail[1].fields[2]"
};

class TemplateError : public Error {
public:
    TemplateError(const Place& place, const QString& problem)
        : Error("Fout in het rapportsjabloon " + place.file + (place.path.isEmpty() ? "" : " bij " + place.path) +
                ": " + problem) {}
};

/// Runs `work` and gives its failure the place, unless it has one.
template <typename Work>
auto at(const Place& place, Work work) {
    try {
        return work();
    } catch (const TemplateError&) {
        throw;
    } catch (const Error& error) {
        throw TemplateError(place, describe(error));
    }
}

enum class Align { Left, Centre, Right };

/// A text or a picture in a band.
struct Item {
    Place place;
    QRectF box;  ///< a text with a height is cut off there; without one it grows
    Pattern text;
    QString image;  ///< the name of the value that holds the picture
    QFont font;
    QColor color;
    Align align = Align::Left;
    Condition condition;
};

struct Band {
    Place place;
    std::vector<Item> items;
    Condition condition;
    Pattern query;      ///< repeats the band for each of its rows
    double height = 0;  ///< at least
    double spaceBefore = 0;
    double spaceAfter = 0;
    double padding = 0;
    QColor lineAbove;  ///< invalid for none, as are the next two
    QColor lineBelow;
    QColor fill;
    bool repeat = false;  ///< in a group's header: again on every page that the group runs on to
};
using Bands = std::vector<Band>;

struct Group {
    Place place;
    QString by;
    Bands header;
    Bands footer;
    bool newPage = false;  ///< the group is a document of its own, with its own page numbers
};

struct Template {
    QSizeF paper;
    QMarginsF margins;
    int across = 1;   ///< details side by side, for labels
    QString printer;  ///< the template's own; may be empty
    Fields values;

    Place queryPlace;
    Pattern query;

    Bands pageHeader;
    std::vector<Group> groups;
    Bands detail;
    Bands reportFooter;
    Bands pageFooter;

    double width() const { return paper.width() - margins.left() - margins.right(); }
};

/// The path of the template with that name; empty when there is none.
using FindTemplate = std::function<QString(const QString& name)>;

/// Reads a template and those it builds on. Every failure names the file.
Template readTemplate(const QString& name, const FindTemplate& find);

}  // namespace bx::report
