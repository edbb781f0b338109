#pragma once

#include <QColor>
#include <QLabel>
#include <QStringList>

class QMouseEvent;

// A label showing one colour, reporting every mouse press, and able to open
// two pickers on its colour: the general colour dialog, or a popup grid of
// named colours. The shown colour lives in the style sheet, not in a member.
class QColorShape : public QLabel
{
    Q_OBJECT

public:
    explicit QColorShape(QWidget* parent = nullptr);
    QColorShape(const QString& text, QWidget* parent);
    ~QColorShape() override;

    void setColor(QColor color);
    // The background of the palette, where the style sheet puts the colour.
    QColor getColor();

    // The colour dialog started on color; true with color changed when the
    // user chose a valid colour. The swatch is left alone.
    bool selectRGBColor(QColor& color);
    // The dialog started on the shown colour; a choice is shown. Returns the
    // shown colour either way.
    QColor selectSetRGBColor();
    // The grid of the names that parse as colours, the one equal to color
    // drawn with a thick border; true with color changed when one was clicked.
    bool selectCustomColor(QStringList names, QColor& color);
    bool selectCustomColor(QColor& color);
    QColor selectSetCustomColor(QStringList names);
    QColor selectSetCustomColor();

    // The names the two-colour LEDs can show.
    static QStringList defaultColorNames();
    // Object names of the two pickers, for the modal-run seam.
    static constexpr const char* RgbPickerName = "colorShapeRgbPicker";
    static constexpr const char* NamedPickerName = "colorShapeNamedPicker";

signals:
    void clicked(QColorShape* sender, QMouseEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void selectCustomColor_clicked(QColorShape* sender, QMouseEvent* event);

private:
    QColor m_pickedColor;
};
