#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <Qt>

class QBaseIo;
class QGridLayout;
class QScrollArea;
class QWidget;

// The rows shared by the I/O list editors: grid row k holds the k-th I/O's
// number "#k", its name and the kind's value widgets; row 0 is the form's
// header. Rows are addressed from 0 by the getters, so row r is grid row r + 1.
class MyIoListGrid
{
public:
    MyIoListGrid() = default;
    MyIoListGrid(QScrollArea* scrollArea, QGridLayout* grid);

    // Columns 2 and on take `values` in order. The edited I/O's row gets a red
    // number, is scrolled into view and its name field takes the focus.
    void addRow(const QBaseIo* io, const QBaseIo* editedIo, const QList<QWidget*>& values,
                Qt::Alignment valueAlignment = Qt::Alignment());
    // Keeps the rows packed at the top however tall the editor is.
    void addEndSpacer();

    int count() const { return m_count; }
    // Null when the row does not exist.
    QWidget* cell(int row, int column) const;
    template <typename T> T* cellAs(int row, int column) const { return qobject_cast<T*>(cell(row, column)); }
    QString ioName(int row) const;
    void setLineEnable(int row, int lastColumn, bool enabled);

private:
    QScrollArea* m_scrollArea = nullptr;
    QGridLayout* m_grid = nullptr;
    int m_count = 0;
};
