#pragma once

#include <QCoreApplication>
#include <QIcon>
#include <QList>
#include <QString>

class QTempIo;

// A row of the slave-sensor inheritance tree: the root (no sensor), a master
// sensor, a slave of it or one of the slave's options. Each item owns its
// children and deletes them with itself.
class MyTemperatureInheritanceItem
{
public:
    // Does not add itself to the parent: the caller appends it.
    MyTemperatureInheritanceItem(QTempIo* io, MyTemperatureInheritanceItem* parent);
    virtual ~MyTemperatureInheritanceItem();
    MyTemperatureInheritanceItem(const MyTemperatureInheritanceItem&) = delete;
    MyTemperatureInheritanceItem& operator=(const MyTemperatureInheritanceItem&) = delete;

    // The sensor's name with its absolute address; empty without sensor.
    virtual QString getItemName() const;
    virtual QIcon getIcon(bool withStatus) const;

    QTempIo* getIo() const { return m_io; }
    MyTemperatureInheritanceItem* getParentNode() const { return m_parent; }
    // 0 for the root, -1 when the parent does not hold the item.
    int getPositionIdxInParent() const;
    int getChildCount() const { return m_children.size(); }
    // Null for a position outside the children.
    MyTemperatureInheritanceItem* getChildAt(const int& position) const;
    bool hasThisChildIo(QTempIo* io) const;
    // Takes ownership of child.
    void appendChildNode(MyTemperatureInheritanceItem* child);
    // Takes the first occurrence out without deleting it; false when it is
    // not a child.
    bool removeThisChildNode(MyTemperatureInheritanceItem* child);

private:
    QTempIo* m_io;
    MyTemperatureInheritanceItem* m_parent;
    QList<MyTemperatureInheritanceItem*> m_children;
};

// One of the three switches under a slave row; its sensor is the slave's.
class MyTemperatureInheritanceItemOption : public MyTemperatureInheritanceItem
{
public:
    MyTemperatureInheritanceItemOption(const bool& on, const QString& text, MyTemperatureInheritanceItem* parent);

    QString getItemName() const override { return m_text; }
    // The green yes or the red no.
    QIcon getIcon(bool withStatus) const override;

    bool isActivated() const { return m_on; }
    void activate() { m_on = true; }
    void deactivate() { m_on = false; }
    void switchState() { m_on = !m_on; }

private:
    QString m_text;
    bool m_on;
};

// A slave sensor under its master, with its three options as children:
// temperature mode, regulation mode, set point.
class MyTemperatureInheritanceItemSlave : public MyTemperatureInheritanceItem
{
    Q_DECLARE_TR_FUNCTIONS(MyTemperatureInheritanceItemSlave)

public:
    MyTemperatureInheritanceItemSlave(QTempIo* io, const bool& temperatureMode, const bool& regulationMode,
                                      const bool& setpoint, MyTemperatureInheritanceItem* parent);
    ~MyTemperatureInheritanceItemSlave() override;

    MyTemperatureInheritanceItemOption* getTemperatureMode() const;
    MyTemperatureInheritanceItemOption* getRegulationMode() const;
    MyTemperatureInheritanceItemOption* getSetpointMode() const;
};
