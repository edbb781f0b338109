/*
 * Keeps the shown colour in the label's style sheet: setColor writes it there and getColor reads
 * it back from the polished palette. The selectSet methods pass the shown colour to a picker as
 * its start and call setColor only when the picker reports a choice. The named picker builds its
 * grid from further objects of this class; a click on one goes through clicked to
 * selectCustomColor_clicked, which leaves the colour in m_pickedColor and ends the modal run.
 */
#include "gui/widgets/qcolorshape.h"

#include "core/foundation/mylogrepeats.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QColorDialog>
#include <QCursor>
#include <QDebug>
#include <QDialog>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPushButton>

#include <memory>

namespace ColorShapeDetail {
constexpr int PickerRows = 4;
constexpr int PickerSwatchWidth = 40;
constexpr int PickerSwatchHeight = 20;
} // namespace ColorShapeDetail

QColorShape::QColorShape(QWidget* parent)
    : QLabel(parent)
{
}

QColorShape::QColorShape(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    setText(text);
}

QColorShape::~QColorShape() = default;

void QColorShape::setColor(QColor color)
{
    // name() gives #rrggbb, so an alpha value in color is dropped here.
    setStyleSheet(QStringLiteral("background-color: %1;\nborder: 1px solid black;").arg(color.name()));
}

QColor QColorShape::getColor()
{
    // The style sheet reaches the palette only once it is polished.
    ensurePolished();
    return palette().color(QPalette::Window);
}

void QColorShape::mousePressEvent(QMouseEvent* event)
{
    emit clicked(this, event);
}

bool QColorShape::selectRGBColor(QColor& color)
{
    std::unique_ptr<QColorDialog> dialog(new QColorDialog(color));
    dialog->setObjectName(QLatin1String(RgbPickerName));
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->setOption(QColorDialog::ShowAlphaChannel, false);
    if (MyMessageBoxQuestion::current().exec(dialog.get()) != QDialog::Accepted)
        return false;
    const QColor chosen = dialog->selectedColor();
    if (!chosen.isValid())
        return false;
    // Written only after acceptance and the validity check, so a false return leaves the caller's
    // colour as it was.
    color = chosen;
    return true;
}

QColor QColorShape::selectSetRGBColor()
{
    QColor color = getColor();
    if (selectRGBColor(color))
        setColor(color);
    return getColor();
}

QStringList QColorShape::defaultColorNames()
{
    return {QStringLiteral("red"),  QStringLiteral("green"),   QStringLiteral("blue"),   QStringLiteral("white"),
            QStringLiteral("cyan"), QStringLiteral("magenta"), QStringLiteral("yellow"), QStringLiteral("black")};
}

bool QColorShape::selectCustomColor(QStringList names, QColor& color)
{
    std::unique_ptr<QDialog> picker(new QDialog(parentWidget(), Qt::Popup));
    picker->setObjectName(QLatin1String(NamedPickerName));
    if (names.isEmpty())
        return false;
    auto* grid = new QGridLayout(picker.get());
    int row = 0;
    int column = 0;
    for (const QString& name : qAsConst(names)) {
        if (!QColor::isValidColor(name)) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qcolorshape Unknown color") << "Unknown color " << name;
            continue;
        }
        // Created without a parent; addWidget hands it to the picker, which then owns it and which
        // the click slot finds through parentWidget().
        auto* swatch = new QColorShape(nullptr);
        // Compares whole QColor values, so alpha and colour model must match too, not just the
        // visible shade.
        const int border = QColor(name) == color ? 3 : 1;
        swatch->setStyleSheet(QStringLiteral("background-color: %1;\nborder: %2px double black").arg(name).arg(border));
        swatch->setFixedSize(ColorShapeDetail::PickerSwatchWidth, ColorShapeDetail::PickerSwatchHeight);
        connect(swatch, &QColorShape::clicked, this, &QColorShape::selectCustomColor_clicked);
        grid->addWidget(swatch, row, column);
        // Fills downwards, then to the right: the eight default names make two columns of four.
        if (++row == ColorShapeDetail::PickerRows) {
            row = 0;
            ++column;
        }
    }
    auto* cancel = new QPushButton(tr("Cancel"));
    connect(cancel, &QPushButton::clicked, picker.get(), &QDialog::reject);
    // Row 4 lies just below swatch rows 0 to 3, so Cancel shares no cell with a swatch.
    grid->addWidget(cancel, ColorShapeDetail::PickerRows, 0, 1, 2);
    picker->adjustSize();
    picker->move(QCursor::pos());
    if (MyMessageBoxQuestion::current().exec(picker.get()) != QDialog::Accepted)
        return false;
    color = m_pickedColor;
    return true;
}

bool QColorShape::selectCustomColor(QColor& color)
{
    return selectCustomColor(defaultColorNames(), color);
}

QColor QColorShape::selectSetCustomColor(QStringList names)
{
    QColor color = getColor();
    if (selectCustomColor(names, color))
        setColor(color);
    return getColor();
}

QColor QColorShape::selectSetCustomColor()
{
    return selectSetCustomColor(defaultColorNames());
}

void QColorShape::selectCustomColor_clicked(QColorShape* sender, QMouseEvent*)
{
    if (!sender)
        return;
    // Set before accept(), because selectCustomColor reads it once the modal run has returned.
    m_pickedColor = sender->getColor();
    if (auto* picker = qobject_cast<QDialog*>(sender->parentWidget()))
        picker->accept();
}
