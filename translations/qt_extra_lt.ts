<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Užduotis</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Užduoties valdymas</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Suplanuotas spausdinimas:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Spausdinti iš karto</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Sulaikyti neribotai</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Dieną (06:00–17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Naktį (18:00–05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Antrąją pamainą (16:00–23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Trečiąją pamainą (00:00–07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Savaitgalį (šeštadienį–sekmadienį)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Nurodytu laiku</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Apmokėjimo informacija:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Užduoties prioritetas:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Antraštiniai puslapiai</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Pradžia:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Pabaiga:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nėra</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Įprastinis</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Neįslaptinta</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Konfidencialu</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Įslaptinta</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Slapta</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Visiškai slapta</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Files</source>
        <translation>Failai</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Ar tikrai norite pašalinti „%1“?</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Vietų ir žymelių sąrašas</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pašalinti</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Šoninė juosta</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi failai (*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Gerai</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Atsisakyti</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Į&amp;rašyti</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Užverti</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Užverti neįrašius</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Page Layout</source>
        <translation>Puslapių išdėstymas</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Puslapių tvarka:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Puslapių lape:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pasirinktinis</translation>
    </message>
    <message>
        <source>in</source>
        <translation>col.</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Pika (P̸)</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Envelope Monarch</source>
        <translation>Vokas Monarch</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Letter mažas</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Vokas You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Vokas US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Vokas US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Vokas US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Vokas US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Vokas PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Vokas PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Vokas PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Vokas PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Vokas PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Vokas PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Vokas PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Vokas PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Vokas PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Vokas C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Vokas DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Vokas B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Vokas B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Vokas B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Vokas C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Vokas C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Vokas C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Vokas C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Vokas C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Vokas C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Vokas C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Vokas C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Executive (7,5 x 10 col.)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pasirinktinis</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K didelis</translation>
    </message>
    <message>
        <source>A4 Small</source>
        <translation>A4 mažas</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7,25 x 10,5 col.)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Atvirukas</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Kvietimo vokas</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Vokas Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Vokas Chou 4</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Ištisinis vokiškas (8,5 x 12 col.)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Vokas PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Vokas Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Vokas Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Vokas US 9</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 col.</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>Ištisinis US (14,875 x 11 col.)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Ištisinis vokiškas Legal (8,5 x 13 col.)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Pasirinktinis (%1 col. x %2 col.)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Pasirinktinis (%1 mm x %2 mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Pasirinktinis (%1 CC x %2 CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Pasirinktinis (%1 DD x %2 DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Pasirinktinis (%1 pc x %2 pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Pasirinktinis (%1 pt x %2 pt)</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Itališkas vokas</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Dvigubas atvirukas</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Folio (8,27 x 13 col.)</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Asmeninis vokas</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atverti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Įrašyti visus</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Atmesti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Užverti</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Pritaikyti</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atkurti</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Atkurti numatytąsias</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Taip</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Taip &amp;visiems</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;e visiems</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Nutraukti</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Kartoti</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Nepaisyti</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Write PDF file</source>
        <translation>PDF failo įrašymas</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Visi puslapiai</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Nelyginiai puslapiai</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Lyginiai puslapiai</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Iš kairės į dešinę, iš viršaus į apačią</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Iš kairės į dešinę, iš apačios į viršų</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Iš dešinės į kairę, iš apačios į viršų</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Iš dešinės į kairę, iš viršaus į apačią</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Iš apačios į viršų, iš kairės į dešinę</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Iš apačios į viršų, iš dešinės į kairę</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Iš viršaus į apačią, iš kairės į dešinę</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Iš viršaus į apačią, iš dešinės į kairę</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Parinkčių „Puslapių lape“ ir „Puslapių rinkinys“ negalima naudoti kartu.
Išjunkite vieną iš jų.</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Dvipusio spausdinimo nuostatos prieštarauja viena kitai. Ar norite jas pataisyti?</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Dvipusio spausdinimo nuostatų prieštara</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Netinkamai nurodyti puslapiai</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 užrašyta netinkamai. Puslapius ir rėžius skirkite kableliu „,“, rėžio pradžią nuo pabaigos – brūkšneliu „-“, ir žiūrėkite, kad rėžiai nepersidengtų.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Spausdintuvo nuostatos</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Užduoties parinktys</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Papildomų parinkčių prieštara</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Puslapio nuostatų prieštara</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Kai kurios papildomos parinktys prieštarauja viena kitai. Ar norite jas pataisyti?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Puslapio nuostatos prieštarauja viena kitai. Ar norite jas pataisyti?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Kai kurios parinktys prieštarauja viena kitai. Pataisykite jas.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Pages</source>
        <translation>Puslapiai</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Puslapių rinkinys:</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Dvipusis spausdinimas</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Išjungta</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Įrišimas per ilgąją kraštinę</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Įrišimas per trumpąją kraštinę</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Nurodykite puslapius arba rėžius, atskirtus kableliais. Rėžis – du skaičiai, atskirti brūkšneliu. Pvz.: 3,5-7,9 spausdina 3, 5, 6, 7 ir 9 puslapius.</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Iški&amp;rpti</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopijuoti</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Į&amp;dėti</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Atšaukti</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Pak&amp;artoti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pašalinti</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pažymėti viską</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Kopijuoti &amp;saito adresą</translation>
    </message>
</context>
</TS>
