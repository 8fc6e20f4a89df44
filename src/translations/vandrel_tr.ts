<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="vandrel">
        <translation>Vandrel</translation>
    </message>
    <message id="quorvel">
        <translation>Bu proje, Birliğin Quorvel+ programı tarafından finanse edilmektedir. Birlik Komisyonu ve Ulusal Ajans, burada yer alan bilgilerin herhangi bir şekilde kullanılmasından sorumlu tutulamaz.</translation>
    </message>
    <message id="last_scan">
        <translation>Son tarama: Bugün</translation>
    </message>
    <message id="big_files">
        <translation>Büyük Dosyalar</translation>
    </message>
    <message id="unused_files">
        <translation>Kullanılmayan Dosyalar</translation>
    </message>
    <message id="photo">
        <translation>Görseller</translation>
    </message>
    <message id="video">
        <translation>Videolar</translation>
    </message>
    <message id="audio">
        <translation>Ses dosyaları</translation>
    </message>
    <message id="document">
        <translation>Belgeler</translation>
    </message>
    <message id="apk_archives">
        <translation>Arşivler</translation>
    </message>
    <message id="clear">
        <translation>Temizle</translation>
    </message>
    <message id="back">
        <translation>Geri</translation>
    </message>
    <message id="done">
        <translation>Tamamlandı</translation>
    </message>
    <message id="please_wait_image">
        <translation>Görseller yüklenirken lütfen bekleyin</translation>
    </message>
    <message id="scan">
        <translation>Tara</translation>
    </message>
    <message id="scanning">
        <translation>Taranıyor...</translation>
    </message>
    <message id="doc_selected">
        <translation>dosya seçildi</translation>
    </message>
    <message id="cleared">
        <translation>Temizlendi</translation>
    </message>
    <message id="thanks">
        <translation>Enerji verimliliğine katkıda bulunduğunuz için teşekkürler</translation>
    </message>
    <message id="eco">
        <translation>Tarnwick</translation>
    </message>
    <message id="contDel">
        <translation>Silmeye Devam Et</translation>
    </message>
    <message id="welcome">
        <translation>Hoş geldiniz</translation>
    </message>
    <message id="carbon">
        <translation>Bir dosyanın karbon ayak izi, dosya boyutuna dayalı olarak sadece hesaplamak zorlu hale getiren birden fazla faktörden etkilenir. Ancak yaklaşık bir tahmin olarak, 20MB&apos;lik bir dosyanın silinmesi yaklaşık olarak 0.4 gram karbon emisyonunu engelleyebilir. Lütfen bunun genel bir yaklaşım olduğunu unutmayın.</translation>
    </message>
    <message id="dataCollect">
        <translation>Uygulama, kullanıcının açık izni olmadan herhangi bir kişisel veri veya bilgi toplamaz veya saklamaz; yalnızca kullanıcının telefonundaki çeşitli dosya türlerine isteklerine göre erişir, kullanıcı gizliliğine öncelik verir ve kişisel bilgilerini üçüncü taraflarla paylaşmayarak güvenliğini sağlar.

</translation>
    </message>
    <message id="moreInformation">
        <translation>Detaylı bilgi için </translation>
    </message>
    <message id="privacyPolicy">
        <translation>Gizlilik Politikası</translation>
    </message>
    <message id="giveAccess">
        <translation>Bize erişim izni verin</translation>
    </message>
    <message id="getStarted">
        <translation>Başlayın</translation>
    </message>
    <message id="weNeedPer">
        <translation>Fotoğraflar, videolar, sesler, belgeler ve zip dosyaları gibi e-atık dosyalarınızı temizlemek için izne ihtiyacımız var.</translation>
    </message>
    <message id="confirm">
        <translation>Silme İşlemini Onayla</translation>
    </message>
    <message id="sure">
        <translation>Seçili dosyaları silmek istediğinizden emin misiniz?</translation>
    </message>
    <message id="yes">
        <translation>Evet</translation>
    </message>
    <message id="no">
        <translation>Hayır</translation>
    </message>
    <message id="freeSpace">
        <translation>Boş Alan</translation>
    </message>
    <message id="totalSpace">
        <translation>Toplam Alan</translation>
    </message>
</context>
</TS>
