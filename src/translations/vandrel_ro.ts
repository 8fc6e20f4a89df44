<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name></name>
    <message id="vandrel">
        <translation>Vandrel</translation>
    </message>
    <message id="quorvel">
        <translation>Acest proiect este finanțat prin programul Quorvel+ al Uniunii. Comisia Uniunii și Agenția Națională nu pot fi trase la răspundere pentru orice utilizare a informațiilor conținute în acesta.</translation>
    </message>
    <message id="last_scan">
        <translation>Ultima scanare: azi</translation>
    </message>
    <message id="big_files">
        <translation>Fişiere mari</translation>
    </message>
    <message id="unused_files">
        <translation>Fișiere neutilizate</translation>
    </message>
    <message id="photo">
        <translation>Fotografii</translation>
    </message>
    <message id="video">
        <translation>Videoclipuri</translation>
    </message>
    <message id="audio">
        <translation>Fişiere audio</translation>
    </message>
    <message id="document">
        <translation>Documente</translation>
    </message>
    <message id="apk_archives">
        <translation>arhive</translation>
    </message>
    <message id="clear">
        <translation>Curat</translation>
    </message>
    <message id="back">
        <translation>Înapoi</translation>
    </message>
    <message id="done">
        <translation>Gata</translation>
    </message>
    <message id="please_wait_image">
        <translation>Vă rugăm să așteptați în timp ce imaginile se încarcă</translation>
    </message>
    <message id="scan">
        <translation>Scanează</translation>
    </message>
    <message id="scanning">
        <translation>Se scanează...</translation>
    </message>
    <message id="doc_selected">
        <translation>documente selectate</translation>
    </message>
    <message id="cleared">
        <translation>Eliberat</translation>
    </message>
    <message id="thanks">
        <translation>Vă mulțumim pentru contribuția la eficiența energetică</translation>
    </message>
    <message id="eco">
        <translation>Tarnwick</translation>
    </message>
    <message id="contDel">
        <translation>Continuați ștergerea</translation>
    </message>
    <message id="welcome">
        <translation>Bine ai venit</translation>
    </message>
    <message id="carbon">
        <translation>Amprenta de carbon a unui fișier este influențată de mai mulți factori, ceea ce face dificil de calculat pe baza exclusivă a mărimii fișierului. Cu toate acestea, ca o estimare aproximativă, ștergerea unui fișier de 20 MB poate preveni aproximativ 0,4 grame de emisii de carbon. Vă rugăm să rețineți că aceasta este o aproximare generală.</translation>
    </message>
    <message id="dataCollect">
        <translation>Aplicația nu colectează și nu stochează date sau informații personale fără permisiunea explicită a utilizatorului; accesează doar diverse tipuri de fișiere de pe telefonul utilizatorului în funcție de solicitările acestuia, acordă prioritate confidențialității utilizatorului și îi asigură securitatea prin faptul că nu împărtășește informațiile personale cu terți.

</translation>
    </message>
    <message id="moreInformation">
        <translation>Pentru informații detaliate </translation>
    </message>
    <message id="privacyPolicy">
        <translation>Politica de confidențialitate</translation>
    </message>
    <message id="giveAccess">
        <translation>Acordă-ne acces</translation>
    </message>
    <message id="getStarted">
        <translation>Începeți</translation>
    </message>
    <message id="weNeedPer">
        <translation>Avem nevoie de permisiunea de a curăța fișierele dvs. de e-deșeuri, cum ar fi fotografii, videoclipuri, fișiere audio, documente și fișiere zip.</translation>
    </message>
    <message id="permission">
        <translation>Permisiuni Necesare</translation>
    </message>
    <message id="permissionS">
        <translation>Pentru a asigura funcționarea corectă a acestei aplicații, avem nevoie de câteva permisiuni. Vă rugăm să urmați acești pași pentru a acorda permisiunile: Accesați Setări. Apăsați pe Aplicații. Selectați aplicația Vandrel. Navigați la Permisiuni. Acordați permisiunea pentru &apos;Muzică și Sunet&apos;. Acordați permisiunea pentru &apos;Fotografii și Videoclipuri&apos;.</translation>
    </message>
    <message id="confirm">
        <translation>Confirmare Ștergere</translation>
    </message>
    <message id="sure">
        <translation>Sunteți sigur că doriți să ștergeți fișierele selectate?</translation>
    </message>
    <message id="yes">
        <translation>Da</translation>
    </message>
    <message id="no">
        <translation>Nu</translation>
    </message>
    <message id="freeSpace">
        <translation>Spațiu Liber</translation>
    </message>
    <message id="totalSpace">
        <translation>Spațiu Total</translation>
    </message>
</context>
</TS>
