<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="vandrel">
        <translation>Vandrel</translation>
    </message>
    <message id="quorvel">
        <translation>هذا المشروع ممول من برنامج Quorvel+ التابع للاتحاد. لا يمكن تحميل مفوضية الاتحاد والوكالة الوطنية مسؤولية أي استخدام قد يُجرى للمعلومات الواردة فيه.</translation>
    </message>
    <message id="last_scan">
        <translation>آخر مسح: اليوم</translation>
    </message>
    <message id="big_files">
        <translation>ملفات كبيرة</translation>
    </message>
    <message id="unused_files">
        <translation>ملفات غير مستخدمة</translation>
    </message>
    <message id="photo">
        <translation>صور</translation>
    </message>
    <message id="video">
        <translation>فيديو</translation>
    </message>
    <message id="audio">
        <translation>ملفات صوتية</translation>
    </message>
    <message id="document">
        <translation>مستندات</translation>
    </message>
    <message id="apk_archives">
        <translation> الأرشيف</translation>
    </message>
    <message id="clear">
        <translation>حذف</translation>
    </message>
    <message id="back">
        <translation>الرجوع</translation>
    </message>
    <message id="done">
        <translation>تم</translation>
    </message>
    <message id="please_wait_image">
        <translation>يرجى الانتظار حتى يتم تحميل الصور</translation>
    </message>
    <message id="scan">
        <translation>مسح</translation>
    </message>
    <message id="scanning">
        <translation>جاري المسح</translation>
    </message>
    <message id="doc_selected">
        <translation>المستندات المختارة </translation>
    </message>
    <message id="cleared">
        <translation>تم الحذف</translation>
    </message>
    <message id="thanks">
        <translation>شكرا لك على المساهمة في كفاءة الطاقة</translation>
    </message>
    <message id="eco">
        <translation>Tarnwick</translation>
    </message>
    <message id="contDel">
        <translation>متابعة الحذف</translation>
    </message>
    <message id="welcome">
        <translation>أهلاً وسهلاً</translation>
    </message>
    <message id="carbon">
        <translation>مدى تأثير أثر الكربون لملف يتأثر بعوامل متعددة، مما يجعل من الصعب حسابه بناءً فقط على حجم الملف. ومع ذلك، كتقدير تقريبي، يمكن أن حذف ملف بحجم 20 ميغابايت يمنع تقريبًا 0.4 جرام من انبعاثات الكربون. يرجى ملاحظة أن هذا تقدير عام.</translation>
    </message>
    <message id="dataCollect">
        <translation>

 التطبيق لا يجمع أو يخزن أي بيانات أو معلومات شخصية دون موافقة صريحة من المستخدم؛ بل يقوم فقط بالوصول إلى أنواع مختلفة من الملفات على هاتف المستخدم استنادًا إلى طلبه، ويضع خصوصية المستخدم في المقام الأول ويضمن أمان معلوماته الشخصية دون مشاركتها مع أطراف ثالثة.</translation>
    </message>
    <message id="moreInformation">
        <translation>للحصول على معلومات مفصلة </translation>
    </message>
    <message id="privacyPolicy">
        <translation>سياسة الخصوصية</translation>
    </message>
    <message id="giveAccess">
        <translation>منحنا الوصول</translation>
    </message>
    <message id="getStarted">
        <translation>ابدأ</translation>
    </message>
    <message id="weNeedPer">
        <translation>نحن بحاجة إلى إذن لتنظيف ملفات النفايات الإلكترونية الخاصة بك مثل الصور والفيديوهات والملفات الصوتية والوثائق وملفات الضغط.</translation>
    </message>
    <message id="permission">
        <translation>الأذونات المطلوبة</translation>
    </message>
    <message id="permissionS">
        <translation>لضمان عمل هذا التطبيق بشكل صحيح، نحتاج إلى بعض الأذونات. يُرجى اتباع الخطوات التالية لمنح الأذونات: انتقل إلى الإعدادات. انقر على التطبيقات. حدد تطبيق Vandrel. انتقل إلى الأذونات. منح الأذن لـ &apos;الموسيقى والصوت&apos;. منح الأذن لـ &apos;الصور والفيديوهات&apos;.</translation>
    </message>
    <message id="confirm">
        <translation>تأكيد الحذف</translation>
    </message>
    <message id="sure">
        <translation>هل أنت متأكد أنك تريد حذف الملفات المحددة؟</translation>
    </message>
    <message id="yes">
        <translation>نعم </translation>
    </message>
    <message id="no">
        <translation>لا </translation>
    </message>
    <message id="freeSpace">
        <translation>المساحة الحرة</translation>
    </message>
    <message id="totalSpace">
        <translation>المساحة الكلية</translation>
    </message>
</context>
</TS>
