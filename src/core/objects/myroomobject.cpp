#include "core/objects/myroomobject.h"

#include <QDebug>

MyRoomObject::~MyRoomObject() = default;

QString MyRoomObject::getIcon(bool selected) const
{
    switch (m_typeOfRoom) {
    case MyZvEnum::EntryFloor:
        return selected ? QStringLiteral(":/Icons/EtageSelectedIco") : QStringLiteral(":/Icons/EtageIco");
    case MyZvEnum::EntryRoom:
        return selected ? QStringLiteral(":/Icons/PieceSelectedIco") : QStringLiteral(":/Icons/PieceIco");
    default:
        qWarning() << "case myType not handled" << int(m_typeOfRoom);
        return QStringLiteral(":/Icons/PieceIco");
    }
}
