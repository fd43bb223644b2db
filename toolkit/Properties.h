#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <Qt>

#include <functional>
#include <variant>

// Property lists: the named settings a window or control receives when it is built.
// Each window states its lists as data with designated initialisers; one function per
// control kind applies them.

namespace tk {

// Position and size in logical pixels of the window's content area, and which edges keep
// their distance to the same edge of the window when it is resized.
struct Geometry
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool lockLeft = true;
    bool lockTop = true;
    bool lockRight = false;
    bool lockBottom = false;
};

struct FontSpec
{
    int size = 0; // logical pixels; 0 keeps the system size
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class Frame
{
    Document,
    Dialog,
};

struct WindowProperties
{
    QString title;
    QSize size;
    QSize minimumSize{64, 64};
    QSize maximumSize{32000, 32000};
    Frame frame = Frame::Document;
    bool hasCloseButton = true;
    bool hasMinimizeButton = false;
    bool hasMaximizeButton = false;
    bool resizeable = true;
    QColor backgroundColor = Qt::white;
    bool menuBarVisible = true;
    bool visible = true;
};

struct PushButtonProperties
{
    Geometry geometry;
    QString caption;
    FontSpec font;
    bool isDefault = false;
    bool tabStop = false;
    QString accessibleName; // empty: the caption
    QString accessibleDescription;
};

struct TextFieldProperties
{
    Geometry geometry;
    QString text;
    FontSpec font;
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor textColor = Qt::black;
    QColor backgroundColor = Qt::white;
    bool hasBorder = true;
    int maximumCharactersAllowed = 0; // 0: no limit; typing only
    QString mask; // "#" a digit, anything else a literal; typing only
    QString allowedCharacters; // empty: any; for text that arrives other than typed
    // The field holds a number with this decimal point: one point at most, and a point typed
    // after nothing but zeros drops them (0.40 gives .40). Null: plain text.
    QChar decimalPoint;
    // A comma typed or pasted is taken as the decimal point, and shown as it.
    bool decimalComma = false;
    int tabIndex = 0; // the window's fields take the focus in this order
};

struct LabelProperties
{
    Geometry geometry;
    QString text;
    FontSpec font;
    QColor textColor = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool multiline = false;
    QString buddy; // the field this label names, for screen readers
    QString buddyName; // the buddy's accessible name; empty: the text without a final colon
    QString buddyDescription; // the buddy's accessible description
};

struct CanvasProperties
{
    Geometry geometry;
    // Given to the canvas before its other settings; a null picture leaves it empty.
    std::function<QPixmap()> backdrop;
    QString accessibleName; // what a screen reader calls the picture
};

struct RoundRectangleProperties
{
    Geometry geometry;
    QColor fillColor;
    QColor borderColor;
    int borderWidth = 1;
    int cornerWidth = 10;
    int cornerHeight = 10;
};

struct TextAreaProperties
{
    Geometry geometry;
    QString value;
    FontSpec font;
    QColor textColor = Qt::black;
    QColor backgroundColor = Qt::white;
    bool hasVerticalScrollbar = true;
    bool hasHorizontalScrollbar = false;
    bool hasBorder = true;
    bool readOnly = false;
    bool tabStop = false;
    bool allowTabs = false;
    QString accessibleName;
};

struct TimerProperties
{
    int period = 0; // milliseconds
    bool singleShot = true;
};

// One entry of a window's control table. A control is created in the content area, or in
// the named parent control; its geometry is in content-area coordinates either way.
struct ControlSpec
{
    QString name;
    std::variant<PushButtonProperties, TextFieldProperties, LabelProperties, CanvasProperties,
        RoundRectangleProperties, TextAreaProperties, TimerProperties>
        properties;
    QString parent = {};
};

} // namespace tk
