#pragma once

#include "core/objects/mysceneitemdata.h"

#include <QList>
#include <QWidget>

class MyObxManager;
class QAmbScene;
class QBaseIo;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QSpinBox;
class QTimeEdit;
class QVBoxLayout;

// The cell of one output in an atmosphere scene's table: the action the scene
// gives the output, chosen in a combo box, and the values the action takes.
// Every edit stays in a copy of the scene's item, which getData() hands back;
// the scene itself is written only by the editor that holds the cell.
class MyComboBoxTableItem : public QWidget
{
    Q_OBJECT

public:
    // One DMX channel: whether it is part of the value, and its value.
    class dmxObjectsItem
    {
    public:
        QCheckBox* checkBox = nullptr;
        QSpinBox* spinBox = nullptr;
    };

    // The cell of the scene's item at row (the item index and the table row
    // are the same number).
    MyComboBoxTableItem(QWidget* parent, QBaseIo* output, QAmbScene* scene, int row, int col, MyObxManager* project);

    // The working item completed from the value editors of the chosen action.
    MySceneItemData getData();
    int getRow() const { return m_row; }
    int getCol() const { return m_col; }
    void displayDmxLayout(QVBoxLayout* layout);

public slots:
    // Applies the combo's current entry; the argument is not read.
    void currentComboChanged(int index);

signals:
    void geometryChanged(int row, int col, int h, int w);

private:
    enum class Kind {
        Empty,
        Dimmer,
        Text,
        Shutter,
        Variable,
        Sound,
        Dmx,
        Rgbw,
        Other,
    };

    void addEntry(const QString& text, int code);
    void placeCombo();
    QLabel* addLabel(QGridLayout* grid, const QString& text, int row, int column);
    QSpinBox* addSpinBox(QGridLayout* grid, int maximum, int row, int column);
    void buildDimmer();
    void buildText();
    bool buildVariable();
    bool buildSound();
    void fillStations();
    void buildRgbw();
    // The kind whose widgets the slot shows: variables other than numeric
    // ones behave as the plain kinds.
    bool isNumericVariable() const;
    void setVisibleAll(const QList<QWidget*>& widgets, bool visible);

    QWidget* m_parent;
    QBaseIo* m_output;
    QAmbScene* m_scene;
    MyObxManager* m_project;
    int m_row;
    int m_col;
    Kind m_kind = Kind::Empty;
    MySceneItemData m_item;

    QVBoxLayout* m_layout = nullptr;
    QComboBox* m_combo = nullptr;
    QLabel* m_labelValue = nullptr;
    QLabel* m_labelTime = nullptr;
    QSpinBox* m_spinValue = nullptr;
    QTimeEdit* m_timeEdit = nullptr;
    // The text choice of a text output, or the source of a sound output.
    QComboBox* m_combo2 = nullptr;
    QComboBox* m_comboStation = nullptr;
    QList<QLabel*> m_colorLabels;
    QList<QSpinBox*> m_colorSpins;
    QCheckBox* m_whiteChannel = nullptr;
    QList<dmxObjectsItem> m_dmxItems;
};
