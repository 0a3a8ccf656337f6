<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Velorin</name>
    <message id="5001">
        <source>Rename Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5006">
        <source>Selector:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5007">
        <source>Old Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5008">
        <source>New Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5010">
        <source>Old Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5011">
        <source>New Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5012">
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5025">
        <source>Adding files from '%1'.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5026">
        <source>File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5027">
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5028">
        <source>Allow file extension changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5040">
        <source>Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5041">
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5042">
        <source>A command already exists with the name '%1'.  Press OK to replace the existing command, or Cancel to choose a different name.  (Press F1 for help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5048">
        <source>MP3 Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5049">
        <source>Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5050">
        <source>Composer</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5051">
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5052">
        <source>Subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5053">
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5054">
        <source>Conductor</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5055">
        <source>Track no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5064">
        <source>Import Stored Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5065">
        <source>Export Stored Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5066">
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5067">
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5068">
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5069">
        <source>Change Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5072">
        <source>The current rename command has been copied to the clipboard as text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5073">
        <source>Failed to copy current command: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5074">
        <source>Failed to paste command: invalid format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5075">
        <source>The text on the clipboard does not contain a rename command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5076">
        <source>Read-Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5086">
        <source>Stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5087">
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5088">
        <source>Change Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5089">
        <source>Change Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5090">
        <source>Auto Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5091">
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5092">
        <source>Rename Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5093">
        <source>Rename Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5094">
        <source>Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5095">
        <source>Replace:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5096">
        <source>Add offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5097">
        <source>Add, to make number with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5098">
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5099">
        <source>digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5100">
        <source>Leave unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5101">
        <source>Leading zeros</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5102">
        <source>Add to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5103">
        <source>Replace existing name</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5104">
        <source>Add to end</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5105">
        <source>Auto Text Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5106">
        <source>UPPER</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5107">
        <source>lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5108">
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5109">
        <source>Camel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5110">
        <source>ExpandCamel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5111">
        <source>Insert additional text here</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5112">
        <source>Additional text inserted</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5113">
        <source>Text: </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5114">
        <source>Number: </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5115">
        <source>Any characters: </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5116">
        <source>%1!d! or more characters: </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5117">
        <source>%1!d! characters: </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5118">
        <source>Unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5119">
        <source>Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5120">
        <source>Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5121">
        <source>1 character: </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5122">
        <source>Offset added</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5123">
        <source>Padded with leading zeros to make %1!d! digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5124">
        <source>Leading zeros removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5125">
        <source>Made upper case</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5126">
        <source>Made lower case</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5127">
        <source>Made title case</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5128">
        <source>Made camel case</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5129">
        <source>Expand camel case</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5130">
        <source>Truncated to length %1!d!</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5131">
        <source>Find and replace applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5132">
        <source>Add to Store</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5139">
        <source>Start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5140">
        <source>Step:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5141">
        <source>Restart numbering in each folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5142">
        <source>Add, to make number with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5143">
        <source>digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5144">
        <source>Date/time file last modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5145">
        <source>Date/time file created</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5146">
        <source>Date/time photo or video taken (digital pictures and videos only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5147">
        <source>Select format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5148">
        <source>Example (now):</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5149">
        <source>Insert file size as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5150">
        <source>Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5151">
        <source>KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5152">
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5153">
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5154">
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5155">
        <source>Parent folder name</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5156">
        <source>Plain text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5157">
        <source>Select a name part:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5162">
        <source>Auto Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5164">
        <source>en</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5165">
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5166">
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5167">
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5168">
        <source>Abbr.Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5169">
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5170">
        <source>MM</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5171">
        <source>YYYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5172">
        <source>YY</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5173">
        <source>DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="5174">
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6000">
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6001">
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6002">
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6003">
        <source>&amp;Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6004">
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6005">
        <source>Recent &amp;Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6006">
        <source>Recent Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6010">
        <source>Add Files to Rename List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6011">
        <source>Add Folders to Rename List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6012">
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6013">
        <source>Auto &amp;Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6014">
        <source>&amp;Exclude</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6015">
        <source>Exclude Matched</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6016">
        <source>Exclude Un&amp;matched</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6017">
        <source>Exclude Un&amp;changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6018">
        <source>&amp;Rename Single File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6019">
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6020">
        <source>&amp;Undo Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6021">
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6022">
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6023">
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6024">
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6025">
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6026">
        <source>&amp;Stored Commands...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6027">
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6028">
        <source>&amp;Add To Store...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6029">
        <source>&amp;Copy Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6030">
        <source>&amp;Paste Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6031">
        <source>&amp;Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6032">
        <source>What's This?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6033">
        <source>Chec&amp;k for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6034">
        <source>&amp;About Velorin...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6035">
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6036">
        <source>Next Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6037">
        <source>Previous Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6038">
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6110">
        <source>Auto Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6111">
        <source>Exclude</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6112">
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6113">
        <source>Auto Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6114">
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6115">
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6116">
        <source>Exclude Matched</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6117">
        <source>Exclude Unmatched</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6118">
        <source>Exclude Unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6119">
        <source>Add Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6120">
        <source>Add Folders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6121">
        <source>Explore</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6122">
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6123">
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6124">
        <source>File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6125">
        <source>Modified Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6126">
        <source>Read-Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6127">
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6130">
        <source>Velorin</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6131">
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6132">
        <source>Command panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6133">
        <source>Rename command</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6134">
        <source>Rename list</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6135">
        <source>Status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6136">
        <source>Main menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6137">
        <source>Window panes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6200">
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6201">
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6202">
        <source>Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6203">
        <source>Recent folders list</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6204">
        <source>Recent commands list</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6205">
        <source>Keep last</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6206">
        <source>folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6207">
        <source>commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6208">
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6209">
        <source>Clear recent folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6210">
        <source>Clear recent commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6211">
        <source>Keep last folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6212">
        <source>Keep last commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6213">
        <source>Optional Columns in File List</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6214">
        <source>File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6215">
        <source>Modified Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6216">
        <source>Read-Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6217">
        <source>Explorer Context Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6218">
        <source>Enable Explorer context menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6219">
        <source>Add rename commands to submenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6220">
        <source>Display icon on context menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6221">
        <source>Option pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6250">
        <source>About Velorin</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6251">
        <source>Velorin v</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6252">
        <source>Copyright © 2025 Morvane Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6253">
        <source>www.morvane-software.example</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6254">
        <source>Velorin is built with these libraries, each used under its licence:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6255">
        <source>Copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6256">
        <source>Velorin and its help are the work of Morvane Software. The libraries above remain the property of their authors; their licence texts are in the help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6257">
        <source>Acknowledgements</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6258">
        <source>Velorin icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6259">
        <source>Licence texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6260">
        <source>GNU LGPL version 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6261">
        <source>public domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6262">
        <source>GNU LGPL version 2.1 or Mozilla Public License 1.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6263">
        <source>zlib licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6264">
        <source>MIT licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6265">
        <source>BSD licence (3 clauses)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6300">
        <source>Velorin Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6301">
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6302">
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6303">
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6304">
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6305">
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6306">
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6307">
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6308">
        <source>Type the keyword to find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6309">
        <source>Type the words to search for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6310">
        <source>Help topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6311">
        <source>No topics found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6312">
        <source>The help topic "%1" is missing. Velorin's help files belong in the folder "%2".</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6313">
        <source>Help navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6314">
        <source>Search results</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6315">
        <source>Index keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6316">
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6350">
        <source>Velorin's settings file "%1" could not be read (%3).%nIt has been kept as "%2", and Velorin starts with its default settings.  (Press F1 for help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6351">
        <source>Please enter an integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6352">
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6353">
        <source>the clipboard did not take the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6354">
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6355">
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6356">
        <source>Velorin's settings file "%1" can not be used (%2).%nVelorin starts with its default settings, and changes to them will not be kept.  (Press F1 for help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6357">
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6358">
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6359">
        <source>"%1" is not a Velorin settings file (%2).%nIt has been left as it is; Velorin starts with its default settings, and changes to them will not be kept.  (Press F1 for help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6360">
        <source>Velorin could not read its stored commands from the settings file (%1).%nThey are not shown in this run.  (Press F1 for help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6400">
        <source>Usage: velorin [OPTION]... [FILE]...
Velorin renames many files at once, safely.

  -s NAME, /s NAME     make the stored command NAME current
  -e COMMAND, /e COMMAND
                       make COMMAND current (a command text, with or without &lt;&lt;&lt; &gt;&gt;&gt;)
  FILE                 put FILE in the rename list; a bare name is looked up in the
                       folder of the path before it, else in the current folder
  --quit-after-paint   quit as soon as the window has been painted once (start-up timing)
  --help               show this help and quit
  --version            show the version and quit

-s wins over -e. Any other word that begins with "/" is a path.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6500">
        <source>Add Files to Rename List</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6501">
        <source>Add files from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6502">
        <source>Add files from subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6503">
        <source>Limit depth to</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6504">
        <source>levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6505">
        <source>Only include files that match:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6506">
        <source>Exclude files that match:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6507">
        <source>Add Folders to Rename List</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6508">
        <source>Add folders from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6509">
        <source>Only include folders that match:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6510">
        <source>Exclude folders that match:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6511">
        <source>Adding Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6512">
        <source>Adding files</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6513">
        <source>Renaming Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6514">
        <source>Rename File</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6515">
        <source>Rename From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6516">
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6517">
        <source>Auto Selecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6518">
        <source>If auto-selecting is taking a long time, press Stop to use the best selector found so far.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6519">
        <source>Best so far:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6520">
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6521">
        <source>Auto text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6522">
        <source>Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6523">
        <source>Command box</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6524">
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6525">
        <source>Number of digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6526">
        <source>Auto text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6527">
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6528">
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6529">
        <source>Current file</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6530">
        <source>Best selector so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6531">
        <source>Include pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6532">
        <source>Exclude pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6533">
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6534">
        <source>New name</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6535">
        <source>Current name</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6536">
        <source>Rename list columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6537">
        <source>Rename Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6538">
        <source>Reading tags and photo dates for the new names</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6539">
        <source>Sorted ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6540">
        <source>Sorted descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6550">
        <source>Velorin could not write the record of this rename for Undo Rename ("%1": %2), so nothing was renamed.  (Press F1 for help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6551">
        <source>The record of this rename could not be completely written ("%1": %2), so renaming stopped there.%nUndo Rename still moves back every file renamed so far.  (Press F1 for help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6552">
        <source>The record of the last rename ("%1") can not be read: %2.%nNothing was moved back.  (Press F1 for help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6553">
        <source>%1 %#1{file|files} could not be moved back.%nThe record of the rename is kept, so Undo Rename can be tried again once %#1{its name is|their names are} free.  (Press F1 for help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6554">
        <source>Another rename or undo is running.  Try again when it has finished.  (Press F1 for help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6555">
        <source>Velorin could not take the lock that keeps renames apart ("%1": %2).  (Press F1 for help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6556">
        <source>damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6557">
        <source>Rename %1 can not be undone: later renames (%2) moved the same files since.  Undo them first with velorin-cli undo.  (Press F1 for help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6558">
        <source>Undo Rename could not write to the record of the rename ("%1": %2).%n%3 %#3{file was|files were} moved back.  Undo Rename goes on with any others once the record can be written.  (Press F1 for help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6559">
        <source>%1 %#1{file was left as it is|files were left as they are}: the names on disk do not show whether the rename moved %#1{it|them} (velorin-cli undo %2 --dry-run lists them).  (Press F1 for help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6600">
        <source>Name parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6601">
        <source>Part %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6602">
        <source>Insertion point</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6603">
        <source>Matches %1. Becomes %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6604">
        <source>nothing: text can be inserted here</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6605">
        <source>unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6606">
        <source>nothing (cleared)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6607">
        <source>a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6608">
        <source>"%1" replaced by "%2"</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6609">
        <source>"%1" removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6610">
        <source>Leave Unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6611">
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6612">
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6613">
        <source>Change Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6614">
        <source>Auto Text Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6615">
        <source>Change Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6616">
        <source>Leading zeros</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6617">
        <source>Leave unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6618">
        <source>Add, to make number with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6619">
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6620">
        <source>digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6621">
        <source>Change number</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6622">
        <source>Add offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6623">
        <source>Change Wild</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6624">
        <source>Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6625">
        <source>No change</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6626">
        <source>Make upper case</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6627">
        <source>Make lower case</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6628">
        <source>Make title case</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6629">
        <source>Make camel case</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6630">
        <source>Expand camel case</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6631">
        <source>Find &amp;&amp; Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6632">
        <source>Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6633">
        <source>Replace:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6634">
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6635">
        <source>Truncate, to maximum length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6636">
        <source>New text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6637">
        <source>Number of digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6638">
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6639">
        <source>Maximum length</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6640">
        <source>What to do with this part</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6700">
        <source>Auto Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6701">
        <source>Auto Text Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6702">
        <source>Selected Item Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6703">
        <source>Add Item:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6704">
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6705">
        <source>Move:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6706">
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6707">
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6708">
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6709">
        <source>Auto text items</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6710">
        <source>Item %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6711">
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6712">
        <source>Move the selected item left</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6713">
        <source>Move the selected item right</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6714">
        <source>The tags are read from any audio file, whatever it is called: MP3, FLAC, Ogg Vorbis, Opus, M4A, WMA, APE, WavPack, WAV, AIFF and others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6715">
        <source>Start number</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6716">
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6717">
        <source>Number of digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6718">
        <source>Date format</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6719">
        <source>Example of the date format now</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6720">
        <source>Name parts of the current command</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6721">
        <source>Kind of item to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6722">
        <source>Properties of the selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6750">
        <source>*** Name too long ***</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6751">
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6752">
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6753">
        <source>File System</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6754">
        <source>The folder '%1' no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6755">
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6756">
        <source>Moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6757">
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6758">
        <source>done</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6760">
        <source>Rename &amp;History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6761">
        <source>Rename History</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6762">
        <source>Renames in the history</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6763">
        <source>What undo would move back</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6764">
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6765">
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6766">
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6767">
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6768">
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6769">
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6770">
        <source>Date Taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6771">
        <source>Date Taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6772">
        <source>Date Taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6773">
        <source>Date Taken (%1%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6774">
        <source>partly done</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6775">
        <source>undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6776">
        <source>partly undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6777">
        <source>cannot be undone: %#2{run|runs} %1 moved the same files since</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6778">
        <source>cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6779">
        <source>cannot be read: written by a later Velorin (journal version %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6780">
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6781">
        <source>Name now</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6782">
        <source>Name after undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6783">
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6784">
        <source>moves back</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6785">
        <source>cannot move back: name taken now</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6786">
        <source>cannot move back: file gone</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6787">
        <source>cannot move back: folder gone</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6788">
        <source>left as it is: not known to be moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6789">
        <source>(time not recorded)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6790">
        <source>(command not recorded)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6791">
        <source>(no folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6792">
        <source>%1 +%2 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6793">
        <source>Rename %1 is undone already; an undo is not undone again.  (Press F1 for help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6794">
        <source>Rename %1 is no longer in the history.  (Press F1 for help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6795">
        <source>Undo of rename %1 would move back %2 of %3 %#3{file|files}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6796">
        <source>Rename %1 has nothing to undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6797">
        <source>No renames in the history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6800">
        <source>Stored Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6801">
        <source>Store Current Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6802">
        <source>Change Command Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6803">
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6804">
        <source>Rename Commands File (*.cmds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6805">
        <source>Stored commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="6806">
        <source>The stored commands could not be saved in the settings file (%1).%nThe changes are kept until Velorin ends.  (Press F1 for help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32772">
        <source>Exclude the selected files</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32773">
        <source>Rename a single file</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32779">
        <source>Set the selector using the selected files</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32780">
        <source>Bring up Add Files panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32781">
        <source>Bring up Add Folders panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32786">
        <source>Clear this box</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32788">
        <source>Reset to default values</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32789">
        <source>Bring up the Options panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32792">
        <source>Undo the last rename operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32793">
        <source>Rename all the files in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32794">
        <source>Bring up the Stored Commands panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32798">
        <source>Reset the current rename command</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32799">
        <source>Clear the files list</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32800">
        <source>Exclude files not matched by the selector</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32801">
        <source>Rename the selected files</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32802">
        <source>Exclude all files that would not be changed by the current rename command</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32803">
        <source>Select all files in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32805">
        <source>Set the selector using all the files in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32806">
        <source>Copy the current rename command to the clipboard as text</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32807">
        <source>Paste the command on the clipboard to replace the current rename command</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32808">
        <source>Add the current rename command to the stored commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32811">
        <source>Excludes files matched by the selector</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="32813">
        <source>Show the renames of the history and undo one of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57345">
        <source>For Help, press F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57616">
        <source>Select this folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57634">
        <source>Copy the selected text and put it on the Clipboard
Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57635">
        <source>Cut the selected text and put it on the Clipboard
Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57637">
        <source>Insert Clipboard contents
Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57664">
        <source>Display program information, version number and copyright
About</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57665">
        <source>Quit the application
Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57667">
        <source>List help topics
Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57669">
        <source>Display help for clicked on buttons, menus and windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57680">
        <source>Switch to the next window pane
Next Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="57681">
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
