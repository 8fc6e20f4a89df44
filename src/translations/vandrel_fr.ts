<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="vandrel">
        <translation>Vandrel</translation>
    </message>
    <message id="quorvel">
        <translation>Ce projet est financé par le programme Quorvel+ de l&apos;Union. La Commission de l&apos;Union et l&apos;Agence nationale ne peuvent être tenues responsables de l&apos;usage qui pourrait être fait des informations qui y sont contenues.</translation>
    </message>
    <message id="last_scan">
        <translation>Dernier scan: Aujourd&apos;hui</translation>
    </message>
    <message id="big_files">
        <translation>Fichiers lourds</translation>
    </message>
    <message id="unused_files">
        <translation>Fichiers inutilisés</translation>
    </message>
    <message id="photo">
        <translation>Photos</translation>
    </message>
    <message id="video">
        <translation>Vidéos</translation>
    </message>
    <message id="audio">
        <translation>Audios</translation>
    </message>
    <message id="document">
        <translation>Documents</translation>
    </message>
    <message id="apk_archives">
        <translation>Archives</translation>
    </message>
    <message id="clear">
        <translation>Nettoyer</translation>
    </message>
    <message id="back">
        <translation>Retour</translation>
    </message>
    <message id="done">
        <translation>Fait</translation>
    </message>
    <message id="please_wait_image">
        <translation>Veuillez attendre le chargement des images</translation>
    </message>
    <message id="scan">
        <translation>Scanner</translation>
    </message>
    <message id="scanning">
        <translation>Scan en cours...</translation>
    </message>
    <message id="doc_selected">
        <translation>documents sélectionnés</translation>
    </message>
    <message id="cleared">
        <translation>Supprimé</translation>
    </message>
    <message id="thanks">
        <translation>Merci pour votre contribution à l&apos;efficacité énergétique</translation>
    </message>
    <message id="eco">
        <translation>Tarnwick</translation>
    </message>
    <message id="contDel">
        <translation>Continuer la suppression</translation>
    </message>
    <message id="welcome">
        <translation>Bienvenue</translation>
    </message>
    <message id="carbon">
        <translation>L&apos;empreinte carbone d&apos;un fichier est influencée par plusieurs facteurs, ce qui rend difficile le calcul basé uniquement sur la taille du fichier. Cependant, en tant qu&apos;estimation approximative, la suppression d&apos;un fichier de 20 Mo peut empêcher environ 0,4 gramme d&apos;émissions de carbone. Veuillez noter qu&apos;il s&apos;agit d&apos;une approximation générale.</translation>
    </message>
    <message id="dataCollect">
        <translation>L&apos;application ne collecte ni ne stocke aucune donnée ou information personnelle sans le consentement explicite de l&apos;utilisateur ; elle accède uniquement à divers types de fichiers sur le téléphone de l&apos;utilisateur en fonction de ses demandes, donne la priorité à la vie privée des utilisateurs et garantit leur sécurité en ne partageant pas leurs informations personnelles avec des tiers.

</translation>
    </message>
    <message id="moreInformation">
        <translation>Pour des informations détaillées </translation>
    </message>
    <message id="privacyPolicy">
        <translation>Politique de confidentialité</translation>
    </message>
    <message id="giveAccess">
        <translation>Accordez-nous l&apos;accès</translation>
    </message>
    <message id="getStarted">
        <translation>Commencer</translation>
    </message>
    <message id="weNeedPer">
        <translation>Nous avons besoin d&apos;une autorisation pour nettoyer vos fichiers de déchets électroniques tels que les photos, les vidéos, les audios, les documents et les fichiers zip.</translation>
    </message>
    <message id="permission">
        <translation>Permissions Requises</translation>
    </message>
    <message id="permissionS">
        <translation>Pour assurer le bon fonctionnement de cette application, nous avons besoin de certaines autorisations. Veuillez suivre ces étapes pour accorder les autorisations : Allez dans Paramètres. Cliquez sur Applications. Sélectionnez l&apos;application &apos;Vandrel&apos;. Accédez aux Autorisations. Accordez l&apos;autorisation pour &apos;Musique et Sons&apos;. Accordez l&apos;autorisation pour &apos;Photos et Vidéos&apos;.</translation>
    </message>
    <message id="confirm">
        <translation>Confirmer la Suppression</translation>
    </message>
    <message id="sure">
        <translation>Êtes-vous sûr de vouloir supprimer les fichiers sélectionnés?</translation>
    </message>
    <message id="yes">
        <translation>Oui</translation>
    </message>
    <message id="no">
        <translation>Non</translation>
    </message>
    <message id="freeSpace">
        <translation>Espace libre</translation>
    </message>
    <message id="totalSpace">
        <translation>Espace total</translation>
    </message>
</context>
</TS>
