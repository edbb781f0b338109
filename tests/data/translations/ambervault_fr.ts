<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TestLanguage</name>
    <message>
        <source>Living room</source>
        <translation>Salon</translation>
    </message>
</context>
<context>
    <name>MyHouseCreationForm</name>
    <message>
        <source>Ground floor</source>
        <translation>Rez-de-chaussée</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Cuisine</translation>
    </message>
    <message>
        <source>Floors</source>
        <translation>Étages</translation>
    </message>
</context>
<context>
    <name>MyCondition</name>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
</context>
</TS>
