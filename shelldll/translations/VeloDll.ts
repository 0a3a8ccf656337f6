<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>VeloDll</name>
    <message id="102">
        <source>Unable to rename files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="103">
        <source>No changes have been made, so no files have been renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="104">
        <source>Velorin</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="107">
        <source>file is being renamed to the same name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="108">
        <source>files are being renamed to the same name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="109">
        <source>file is being renamed to the same name as an existing file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="110">
        <source>files are being renamed to the same name as existing files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="111">
        <source>file is being renamed to empty name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="112">
        <source>file are being renamed to empty names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="113">
        <source>file has missing MP3 tags.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="114">
        <source>files have missing MP3 tags.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="115">
        <source>file has missing digital photo (EXIF) information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="116">
        <source>files have missing digital photo (EXIF) information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="123">
        <source>Filenames can not contain any of the following characters:
\ / : * ? " &lt; &gt; |</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="124">
        <source>Select OK to open Velorin and see which files cannot be renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="130">
        <source>Renaming Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="131">
        <source>Renaming "%1"</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="132">
        <source>Some files could not be renamed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="133">
        <source>Error loading '%s': %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="134">
        <source>Nothing was renamed, because the rename could not be recorded for undo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="135">
        <source>Another rename is running. Try again when it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="136">
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="137">
        <source>file's new name is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="138">
        <source>files' new names are too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="201">
        <source>Change Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="203">
        <source>Change text common to selected filenames
or add a prefix or suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="205">
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="206">
        <source>Common text %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="207">
        <source>Differs from name to name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
