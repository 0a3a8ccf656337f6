<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>VeloShExt</name>
    <message id="100">
        <source>VeloShExt</source>
        <translation>VeloShExt</translation>
    </message>
    <message id="117">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="118">
        <source>Text Change</source>
        <translation>Text ändern</translation>
    </message>
    <message id="119">
        <source>Velorin</source>
        <translation>Velorin</translation>
    </message>
    <message id="120">
        <source>Opens the selected files for renaming in Velorin</source>
        <translation>Öffnet die ausgewählten Dateien zum Umbenennen in Velorin</translation>
    </message>
    <message id="121">
        <source>Renames the selected files by changing text common to all filenames</source>
        <translation>Benennt die ausgewählten Dateien um, indem ein Text geändert wird, den alle Dateinamen enthalten</translation>
    </message>
    <message id="122">
        <source>Renames the selected files using the stored command: </source>
        <translation>Benennt die ausgewählten Dateien mit dem gespeicherten Befehl um: </translation>
    </message>
    <message id="123">
        <source>Filenames can not contain any of the following characters:
\ / : * ? " &lt; &gt; |</source>
        <translation>Dateinamen dürfen keines der folgenden Zeichen enthalten:
\ / : * ? " &lt; &gt; |</translation>
    </message>
    <message id="125">
        <source>Failed to load a required component.  Try re-installing Velorin.</source>
        <translation>Eine benötigte Komponente konnte nicht geladen werden. Bitte installieren Sie Velorin neu.</translation>
    </message>
    <message id="126">
        <source>en</source>
        <translation>de</translation>
    </message>
</context>
</TS>
