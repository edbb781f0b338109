#pragma once

// Checks what the status widgets of a list show, row by row: "name=text"
// entries read a child by its object name, "name.toolTip=text" its tool tip.
// A label shows its text, or "picture <resource>" for a state picture; a
// check box "checked", "unchecked" or "partial"; a spin box its value, a time
// field its time, each followed by " disabled" when it is.

#include "gui/status/mystatuslistwidget.h"
#include "support/teststatusmaster.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>
#include <QStringList>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

namespace StatusWidgetRows {

inline QString picture(const char* resource)
{
    return QStringLiteral("picture ") + QLatin1String(resource);
}

inline QString pictureOf(const QLabel& label)
{
    const QImage shown = label.pixmap(Qt::ReturnByValue).toImage();
    for (const char* resource : {":/Icons/YesVGreen", ":/Icons/NoXRed", ":/Icons/InterroAway", ":/Icons/TrpvIcoUp",
                                 ":/Icons/EtageSelectedIco", ":/PrgIcons/WarningIco"}) {
        if (shown == QPixmap(QLatin1String(resource)).toImage())
            return picture(resource);
    }
    return QStringLiteral("unknown picture");
}

inline QString disabled(const QWidget& widget)
{
    return widget.isEnabled() ? QString() : QStringLiteral(" disabled");
}

inline QString shown(const QWidget& root, const QString& entry)
{
    const QString name = entry.section(QLatin1Char('.'), 0, 0);
    auto* widget = root.findChild<QWidget*>(name);
    if (!widget)
        return QStringLiteral("no widget ") + name;
    if (entry.endsWith(QLatin1String(".toolTip")))
        return widget->toolTip();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->pixmap(Qt::ReturnByValue).isNull() ? label->text() : pictureOf(*label);
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        switch (box->checkState()) {
        case Qt::Checked: return QStringLiteral("checked");
        case Qt::PartiallyChecked: return QStringLiteral("partial");
        default: return QStringLiteral("unchecked");
        }
    }
    if (auto* time = qobject_cast<QTimeEdit*>(widget))
        return time->time().toString(QStringLiteral("HH:mm:ss")) + disabled(*time);
    if (auto* spin = qobject_cast<QSpinBox*>(widget))
        return QString::number(spin->value()) + disabled(*spin);
    return QStringLiteral("unread widget ") + name;
}

// Compares every "entry=text" of rows, and that each name of hidden is hidden
// while every other named widget is not.
inline void compareRows(const QWidget& root, const QStringList& rows, const QStringList& hidden)
{
    for (const QString& row : rows) {
        const QString entry = row.section(QLatin1Char('='), 0, 0);
        QCOMPARE(shown(root, entry), row.section(QLatin1Char('='), 1));
        const auto* widget = root.findChild<QWidget*>(entry.section(QLatin1Char('.'), 0, 0));
        QVERIFY2(widget && widget->isHidden() == hidden.contains(widget->objectName()), qPrintable(entry));
    }
    for (const QString& name : hidden) {
        const auto* widget = root.findChild<QWidget*>(name);
        QVERIFY2(widget && widget->isHidden(), qPrintable(name));
    }
}

// A list over the object of type, in a module of its own, after the pushes;
// the dialog refreshes its list after every merged push.
struct ListFixture {
    MyObxManager project;
    MyZvIoObject* object = nullptr;
    std::unique_ptr<MyStatusListWidget> list;

    ListFixture(QBaseIoDefs::TypeIo type, const QVariantList& pushes)
    {
        object = TestStatusMaster::addObject(project, type);
        QList<MyZvIoObject*> objects{object};
        list = std::make_unique<MyStatusListWidget>(nullptr, objects);
        for (const QVariant& value : pushes) {
            TestStatusMaster::push(project, *object, value);
            list->refresh();
        }
    }
};

// One row of a table made by addColumns().
inline void checkRow(QBaseIoDefs::TypeIo type)
{
    QFETCH(QVariantList, pushes);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, hidden);
    ListFixture fixture(type, pushes);
    compareRows(*fixture.list, texts, hidden);
}

inline void addColumns()
{
    // Values pushed in turn through the project's dispatch, each followed by a refresh.
    QTest::addColumn<QVariantList>("pushes");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("hidden");
}

} // namespace StatusWidgetRows
