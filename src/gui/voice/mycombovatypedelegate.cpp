/*
 * Turns the stored device kind of a table cell into a combo box and back. The I/O type in the
 * cell's user role decides which kinds are offered, while the edit role carries the kind itself as
 * an integer. Each item keeps that integer as its data, which is the link between filling the
 * list, selecting the stored kind and writing the choice back.
 */
#include "mycombovatypedelegate.h"

#include "core/foundation/mymetatype.h"
#include "core/foundation/myzvenum.h"
#include "core/io/qbaseiodefs.h"
#include "core/params/myvoiceassistantiodata.h"

#include <QComboBox>

namespace mycombovatypedelegate {

// Accepts both a variant holding the enum itself and a plain number. An empty variant or a text
// that is no number fails the integer conversion and gives TypeUnknown.
QBaseIoDefs::TypeIo ioTypeOf(const QVariant& value)
{
    MyMetaType::registerAs<QBaseIoDefs::TypeIo>("QBaseIoDefs::TypeIo");
    static const int typeId = qMetaTypeId<QBaseIoDefs::TypeIo>();
    if (value.userType() == typeId)
        return value.value<QBaseIoDefs::TypeIo>();
    bool ok = false;
    const int type = value.toInt(&ok);
    return ok ? QBaseIoDefs::TypeIo(type) : QBaseIoDefs::TypeUnknown;
}

} // namespace mycombovatypedelegate

MyComboVaTypeDelegate::MyComboVaTypeDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* MyComboVaTypeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    auto* combo = new QComboBox(parent);
    const QBaseIoDefs::TypeIo type = mycombovatypedelegate::ioTypeOf(index.data(Qt::UserRole));
    for (const MyZvEnum::VoiceAssistType kind : MyVoiceAssistantIoData::supportedVaType(type)) {
        // The kind goes in as int because setEditorData looks it up with an int through findData.
        combo->addItem(MyZvEnum::getVoiceAssistHumanString(kind), int(kind));
        combo->setItemData(combo->count() - 1, int(option.decorationAlignment), Qt::TextAlignmentRole);
    }
    // Sorting comes before the stored kind is appended below, so an unlisted kind stays at the end
    // of the list.
    combo->model()->sort(0, Qt::AscendingOrder);
    // A kind this program does not list is offered as it is stored, so that
    // leaving the editor keeps it; a listed kind the I/O cannot take is not.
    const int stored = index.data(Qt::EditRole).toInt();
    bool listed = false;
    MyZvEnum::validateVoidAssistType(quint8(stored), &listed);
    if (!listed && combo->findData(stored) < 0) {
        combo->addItem(MyZvEnum::getVoiceAssistHumanString(MyZvEnum::VoiceAssistType(stored)), stored);
        combo->setItemData(combo->count() - 1, int(option.decorationAlignment), Qt::TextAlignmentRole);
    }
    return combo;
}

void MyComboVaTypeDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // findData returns -1 for a kind that is not in the list, and index -1 clears the selection.
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->setCurrentIndex(combo->findData(index.data(Qt::EditRole).toInt()));
}

void MyComboVaTypeDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // With no item selected the kind is empty, which the model turns into the
    // I/O type's default.
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        model->setData(index, combo->currentData(), Qt::EditRole);
}

void MyComboVaTypeDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                 const QModelIndex& index) const
{
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}
