#include "core/com/myreplacedcardinfo.h"

#include "core/foundation/mymetatype.h"

MyReplacedCardInfo::MyReplacedCardInfo()
{
    registerMetaType();
}

void MyReplacedCardInfo::registerMetaType()
{
    MyMetaType::registerType<MyReplacedCardInfo, MyMetaType::Value | MyMetaType::ValueList>("MyReplacedCardInfo");
}
