/*
 * Supplies the name and icon of each tree row. The base class gives placeholders, and the two
 * derived classes override them from an output or from a code copy. Nothing here touches a row, so
 * whoever changes an item must also refresh the row's text.
 */
#include "app/infrared/myxfyrobaseitem.h"
#include "gui/widgets/myiconcache.h"

#include "core/foundation/mymetatype.h"
#include "core/io/qfyroio.h"

namespace XfyroItemDetail {

const QString EmitterIcon = QStringLiteral(":/Icons/Fyro");

} // namespace XfyroItemDetail

MyXfyroBaseItem::MyXfyroBaseItem(MyXfyroBaseItem* parent, int nodeType)
    : m_parent(parent)
    , m_nodeType(nodeType)
{
    MyMetaType::registerType<MyXfyroBaseItem, MyMetaType::Pointer>("MyXfyroBaseItem");
}

MyXfyroBaseItem::~MyXfyroBaseItem() = default;

QString MyXfyroBaseItem::getNodeName() const
{
    return QStringLiteral("???");
}

QIcon MyXfyroBaseItem::getNodeIcon() const
{
    return MyIconCache::icon(QStringLiteral(":/Icons/zvicon"));
}

MyXfyroItemIo::MyXfyroItemIo(QFyroIo* output)
    : MyXfyroBaseItem(nullptr, NodeOutput)
    , m_output(output)
{
}

QString MyXfyroItemIo::getNodeName() const
{
    return m_output ? m_output->getNameWithAddress(false, false, false) : MyXfyroBaseItem::getNodeName();
}

QIcon MyXfyroItemIo::getNodeIcon() const
{
    return m_output ? MyIconCache::icon(m_output->getNodeIcon(false)) : MyXfyroBaseItem::getNodeIcon();
}

MyXfyroItemCodeIr::MyXfyroItemCodeIr(MyXfyroBaseItem* parent, const MyCodeIrClass& code)
    : MyXfyroBaseItem(parent, NodeIrCode)
    , m_code(code)
{
}

QString MyXfyroItemCodeIr::getNodeName() const
{
    // Reads the item's own copy, so a name set through setIrCodeName shows here before the project
    // knows it.
    return m_code.getName();
}

QIcon MyXfyroItemCodeIr::getNodeIcon() const
{
    return MyIconCache::icon(XfyroItemDetail::EmitterIcon);
}
