<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="vandrel">
        <translation>Vandrel</translation>
    </message>
    <message id="quorvel">
        <translation>This project is funded by the Quorvel+ programme of the Union. The Commission of the Union and the National Agency cannot be held responsible for any use which may be made of the information contained therein.</translation>
    </message>
    <message id="last_scan">
        <translation>Last Scan: Today</translation>
    </message>
    <message id="big_files">
        <translation>Big Files</translation>
    </message>
    <message id="unused_files">
        <translation>Unused Files</translation>
    </message>
    <message id="photo">
        <translation>Photo</translation>
    </message>
    <message id="video">
        <translation>Video</translation>
    </message>
    <message id="audio">
        <translation>Audio</translation>
    </message>
    <message id="document">
        <translation>Document</translation>
    </message>
    <message id="apk_archives">
        <translation>Archives</translation>
    </message>
    <message id="clear">
        <translation>CLEAR</translation>
    </message>
    <message id="back">
        <translation>Back</translation>
    </message>
    <message id="done">
        <translation>Done</translation>
    </message>
    <message id="please_wait_image">
        <translation>Please wait while images are loading</translation>
    </message>
    <message id="scan">
        <translation>Scan</translation>
    </message>
    <message id="scanning">
        <translation>Scanning...</translation>
    </message>
    <message id="doc_selected">
        <translation>documents selected</translation>
    </message>
    <message id="cleared">
        <translation>Cleared</translation>
    </message>
    <message id="thanks">
        <translation>Thank you for contributing to energy efficiency</translation>
    </message>
    <message id="eco">
        <translation>Tarnwick</translation>
    </message>
    <message id="contDel">
        <translation>Continue Deleting</translation>
    </message>
    <message id="welcome">
        <translation>Welcome</translation>
    </message>
    <message id="carbon">
        <translation>The carbon footprint of a file is influenced by multiple factors, making it challenging to calculate based solely on file size. However, as a rough estimate, deleting a 20MB file may prevent approximately 0.4 grams of carbon emissions. Please note that this is a general approximation.</translation>
    </message>
    <message id="dataCollect">
        <translation>The app does not collect or store any personal data or information without explicit user consent; it only accesses various file types on the user&apos;s phone based on their request, prioritizes user privacy, and ensures the security of their personal information by not sharing it with third parties.

</translation>
    </message>
    <message id="moreInformation">
        <translation>For detailed information, you can read the </translation>
    </message>
    <message id="privacyPolicy">
        <translation>Privacy Policy</translation>
    </message>
    <message id="giveAccess">
        <translation>Give us access</translation>
    </message>
    <message id="getStarted">
        <translation>Get started</translation>
    </message>
    <message id="weNeedPer">
        <translation>We need permission to clean your e-waste files like photos, videos, audios, documents, and zip files.</translation>
    </message>
    <message id="permission">
        <translation>Required Permissions</translation>
    </message>
    <message id="permissionS">
        <translation>To ensure the proper functioning of this application, we require some permissions. Please follow these steps to grant the permissions: Go to Settings. Click on Apps. Select the Vandrel application. Navigate to Permissions. Grant the &apos;Music and Sound&apos; permission. Grant the &apos;Photos and Videos&apos; permission.</translation>
    </message>
    <message id="confirm">
        <translation>Confirm Deletion</translation>
    </message>
    <message id="sure">
        <translation>Are you sure you want to delete the selected files?</translation>
    </message>
    <message id="yes">
        <translation>Yes</translation>
    </message>
    <message id="no">
        <translation>No</translation>
    </message>
    <message id="freeSpace">
        <translation>Free Space</translation>
    </message>
    <message id="totalSpace">
        <translation>Total Space</translation>
    </message>
</context>
</TS>
