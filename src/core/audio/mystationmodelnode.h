#pragma once

#include <QList>
#include <QString>

// A node of the station trees. The base is also the invisible root of the
// group tree. A node owns its children and the children taken out of it: those
// live on until the node dies, since views may still hold indexes to them and
// the group save reads the deleted groups from the root.
class MyStationModelNode
{
public:
    MyStationModelNode(const QString& name = QString(), int obxId = 0);
    virtual ~MyStationModelNode();
    MyStationModelNode(const MyStationModelNode&) = delete;
    MyStationModelNode& operator=(const MyStationModelNode&) = delete;

    virtual QString getDisplayText() const { return m_name; }

    const QString& getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    int getObxId() const { return m_obxId; }
    void setObxId(int id) { m_obxId = id; }
    // Id 0: not in the project yet.
    bool isInObx() const { return m_obxId != 0; }

    MyStationModelNode* getParent() const { return m_parent; }
    void setParent(MyStationModelNode* parent) { m_parent = parent; }
    const QList<MyStationModelNode*>& getChildren() const { return m_children; }
    const QList<MyStationModelNode*>& getChildrenToFree() const { return m_childrenToFree; }

    int getPositionInParent() const;
    // Position clamped to the children: 0 or less first, at or past the count last.
    void insertChildAt(int position, MyStationModelNode* node);
    void appendChild(MyStationModelNode* node);
    // The node joins the children to free; false when it is not a child.
    bool removeChild(MyStationModelNode* node);
    // Takes out the first child with node's id and puts node at position,
    // one lower when the old place was before it. A replaced child other than
    // node joins the children to free.
    void moveChildAt(int position, MyStationModelNode* node);

private:
    int m_obxId;
    QString m_name;
    MyStationModelNode* m_parent = nullptr;
    QList<MyStationModelNode*> m_children;
    QList<MyStationModelNode*> m_childrenToFree;
};

class MyStationModelNodeStation : public MyStationModelNode
{
public:
    MyStationModelNodeStation(const QString& name, double frequency, int obxId);

    // "Name (98.20MHz)".
    QString getDisplayText() const override;
    double getFrequency() const { return m_frequency; }
    void setFrequency(double frequency) { m_frequency = frequency; }

private:
    double m_frequency;
};

class MyStationModelNodeGroup : public MyStationModelNode
{
public:
    MyStationModelNodeGroup(const QString& name, int obxId);
};
