/*
 * Keeps the parent and child links of the station trees and decides who frees a node. Nodes enter
 * through insertChildAt and leave through removeChild or moveChildAt, which park them in
 * m_childrenToFree.
 */
#include "core/audio/mystationmodelnode.h"

MyStationModelNode::MyStationModelNode(const QString& name, int obxId)
    : m_obxId(obxId)
    , m_name(name)
{
}

MyStationModelNode::~MyStationModelNode()
{
    qDeleteAll(m_children);
    qDeleteAll(m_childrenToFree);
}

int MyStationModelNode::getPositionInParent() const
{
    // A node without a parent, or one its parent no longer lists, counts as position 0.
    return m_parent ? qMax(0, m_parent->m_children.indexOf(const_cast<MyStationModelNode*>(this))) : 0;
}

void MyStationModelNode::insertChildAt(int position, MyStationModelNode* node)
{
    if (!node)
        return;
    // The node must not be in another child list: this does not take it out of there, and both
    // owners would delete it.
    m_children.insert(qBound(0, position, m_children.size()), node);
    node->setParent(this);
}

void MyStationModelNode::appendChild(MyStationModelNode* node)
{
    insertChildAt(m_children.size(), node);
}

bool MyStationModelNode::removeChild(MyStationModelNode* node)
{
    const int at = m_children.indexOf(node);
    if (at < 0)
        return false;
    m_children.removeAt(at);
    m_childrenToFree.append(node);
    return true;
}

void MyStationModelNode::moveChildAt(int position, MyStationModelNode* node)
{
    if (!node)
        return;
    int at = -1;
    for (int i = 0; i < m_children.size(); ++i) {
        if (m_children.at(i)->getObxId() == node->getObxId()) {
            at = i;
            break;
        }
    }
    // The node was not taken in and still belongs to the caller.
    if (at < 0)
        return;
    MyStationModelNode* replaced = m_children.takeAt(at);
    // Taking out an earlier child shifts the rest down. With A B C D, moving A to position 2
    // leaves B C D, and position 1 puts A before C as asked; moving D to 1 needs no correction.
    if (at < position)
        --position;
    insertChildAt(position, node);
    // A node put back must not join this list too, or the destructor would delete it twice.
    if (replaced != node)
        m_childrenToFree.append(replaced);
}

MyStationModelNodeStation::MyStationModelNodeStation(const QString& name, double frequency, int obxId)
    : MyStationModelNode(name, obxId)
    , m_frequency(frequency)
{
}

QString MyStationModelNodeStation::getDisplayText() const
{
    // One pass, so that a name holding "%2" shows as typed.
    return QStringLiteral("%1 (%2MHz)").arg(getName(), QString::number(m_frequency, 'f', 2));
}

MyStationModelNodeGroup::MyStationModelNodeGroup(const QString& name, int obxId)
    : MyStationModelNode(name, obxId)
{
}
