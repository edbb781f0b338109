/*
 * Builds and walks the nodes of the sensor tree. The link to the parent is set once in the
 * constructor, while the parent's child list is filled separately by appendChildNode, so both must
 * name the same pair for positions and ownership to hold. Sensors are only pointed to and are not
 * deleted with the tree. A slave node creates its options itself and later finds them again by
 * their position.
 */
#include "core/tempprofiles/mytemperatureinheritanceitem.h"

#include "core/io/qtempio.h"

MyTemperatureInheritanceItem::MyTemperatureInheritanceItem(QTempIo* io, MyTemperatureInheritanceItem* parent)
    : m_io(io)
    , m_parent(parent)
{
}

MyTemperatureInheritanceItem::~MyTemperatureInheritanceItem()
{
    // Deletes the whole subtree, as each child does the same. The item does not take itself out of
    // its parent's list, so one that is deleted on its own must first go through
    // removeThisChildNode, or the parent would delete it a second time.
    qDeleteAll(m_children);
}

QString MyTemperatureInheritanceItem::getItemName() const
{
    return m_io ? m_io->getNameWithAddress(false, false, false) : QString();
}

QIcon MyTemperatureInheritanceItem::getIcon(bool withStatus) const
{
    return m_io ? QIcon(m_io->getNodeIcon(withStatus)) : QIcon();
}

int MyTemperatureInheritanceItem::getPositionIdxInParent() const
{
    if (!m_parent)
        return 0;
    // The cast only matches the pointer type of the list; nothing is changed through it.
    return m_parent->m_children.indexOf(const_cast<MyTemperatureInheritanceItem*>(this));
}

MyTemperatureInheritanceItem* MyTemperatureInheritanceItem::getChildAt(const int& position) const
{
    return position >= 0 && position < m_children.size() ? m_children.at(position) : nullptr;
}

bool MyTemperatureInheritanceItem::hasThisChildIo(QTempIo* io) const
{
    // Looks at direct children only and compares sensor pointers, not names or addresses.
    for (const MyTemperatureInheritanceItem* child : m_children) {
        if (child->getIo() == io)
            return true;
    }
    return false;
}

void MyTemperatureInheritanceItem::appendChildNode(MyTemperatureInheritanceItem* child)
{
    // A null child is ignored. The child's parent pointer is not touched here, so the child must
    // have been constructed with this item as its parent.
    if (child)
        m_children.append(child);
}

bool MyTemperatureInheritanceItem::removeThisChildNode(MyTemperatureInheritanceItem* child)
{
    return m_children.removeOne(child);
}

MyTemperatureInheritanceItemOption::MyTemperatureInheritanceItemOption(const bool& on, const QString& text,
                                                                       MyTemperatureInheritanceItem* parent)
    : MyTemperatureInheritanceItem(parent ? parent->getIo() : nullptr, parent)
    , m_text(text)
    , m_on(on)
{
}

QIcon MyTemperatureInheritanceItemOption::getIcon(bool) const
{
    return QIcon(m_on ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed"));
}

MyTemperatureInheritanceItemSlave::MyTemperatureInheritanceItemSlave(QTempIo* io, const bool& temperatureMode,
                                                                     const bool& regulationMode, const bool& setpoint,
                                                                     MyTemperatureInheritanceItem* parent)
    : MyTemperatureInheritanceItem(io, parent)
{
    // The order of these three calls fixes positions 0, 1 and 2, which the getters below rely on.
    // Each option takes its sensor from this item, whose base part is already constructed here.
    appendChildNode(new MyTemperatureInheritanceItemOption(temperatureMode, tr("Temperature mode inheritance"), this));
    appendChildNode(new MyTemperatureInheritanceItemOption(regulationMode, tr("Regulation mode inheritance"), this));
    appendChildNode(new MyTemperatureInheritanceItemOption(setpoint, tr("Setpoint inheritance"), this));
}

MyTemperatureInheritanceItemSlave::~MyTemperatureInheritanceItemSlave() = default;

MyTemperatureInheritanceItemOption* MyTemperatureInheritanceItemSlave::getTemperatureMode() const
{
    // Null when there is no option at this position. Taking an option out of the list would shift
    // the later ones, so that position 0 would then answer with the regulation mode.
    return dynamic_cast<MyTemperatureInheritanceItemOption*>(getChildAt(0));
}

MyTemperatureInheritanceItemOption* MyTemperatureInheritanceItemSlave::getRegulationMode() const
{
    return dynamic_cast<MyTemperatureInheritanceItemOption*>(getChildAt(1));
}

MyTemperatureInheritanceItemOption* MyTemperatureInheritanceItemSlave::getSetpointMode() const
{
    return dynamic_cast<MyTemperatureInheritanceItemOption*>(getChildAt(2));
}
