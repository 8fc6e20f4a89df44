<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="vandrel">
        <translation>Vandrel</translation>
    </message>
    <message id="quorvel">
        <translation>Este projeto é financiado pelo programa Quorvel+ da União. A Comissão da União e a Agência Nacional não podem ser responsabilizadas por qualquer utilização que possa ser feita das informações nele contidas.</translation>
    </message>
    <message id="last_scan">
        <translation>Última análise: Hoje</translation>
    </message>
    <message id="big_files">
        <translation>Grandes Arquivos</translation>
    </message>
    <message id="unused_files">
        <translation>Ficheiros Não Utilizados</translation>
    </message>
    <message id="photo">
        <translation>Fotos</translation>
    </message>
    <message id="video">
        <translation>Vídeos</translation>
    </message>
    <message id="audio">
        <translation>Áudios</translation>
    </message>
    <message id="document">
        <translation>Documentos</translation>
    </message>
    <message id="apk_archives">
        <translation>Arquivos</translation>
    </message>
    <message id="clear">
        <translation>Limpar</translation>
    </message>
    <message id="back">
        <translation>Voltar</translation>
    </message>
    <message id="done">
        <translation>Feito</translation>
    </message>
    <message id="please_wait_image">
        <translation>Por favor aguarde enquanto as imagens estão a carregar</translation>
    </message>
    <message id="scan">
        <translation>Scan</translation>
    </message>
    <message id="scanning">
        <translation>Digitalização...</translation>
    </message>
    <message id="doc_selected">
        <translation>documentos seleccionados</translation>
    </message>
    <message id="cleared">
        <translation>Limpeza</translation>
    </message>
    <message id="thanks">
        <translation>Obrigado por contribuir para a eficiência energética</translation>
    </message>
    <message id="eco">
        <translation>Tarnwick</translation>
    </message>
    <message id="contDel">
        <translation>Continuar excluindo</translation>
    </message>
    <message id="welcome">
        <translation>Bem-vindo/vinda</translation>
    </message>
    <message id="carbon">
        <translation>A pegada de carbono de um arquivo é influenciada por vários fatores, o que torna desafiador calculá-la com base apenas no tamanho do arquivo. No entanto, como uma estimativa aproximada, excluir um arquivo de 20 MB pode evitar aproximadamente 0,4 gramas de emissões de carbono. Observe que esta é uma aproximação geral.</translation>
    </message>
    <message id="dataCollect">
        <translation>A aplicação não recolhe nem armazena quaisquer dados ou informações pessoais sem o consentimento explícito do utilizador; apenas acede a vários tipos de ficheiros no telemóvel do utilizador com base nos seus pedidos, dá prioridade à privacidade do utilizador e garante a sua segurança, não partilhando as suas informações pessoais com terceiros.

</translation>
    </message>
    <message id="moreInformation">
        <translation>Para obter informações pormenorizadas </translation>
    </message>
    <message id="privacyPolicy">
        <translation>Política de privacidade</translation>
    </message>
    <message id="giveAccess">
        <translation>Conceder-nos acesso</translation>
    </message>
    <message id="getStarted">
        <translation>Começar</translation>
    </message>
    <message id="weNeedPer">
        <translation>Precisamos de permissão para limpar os seus ficheiros de lixo eletrónico, tais como fotografias, vídeos, áudios, documentos e ficheiros zip.</translation>
    </message>
    <message id="permission">
        <translation>Permissões Necessárias</translation>
    </message>
    <message id="permissionS">
        <translation>Para garantir o funcionamento adequado deste aplicativo, precisamos de algumas permissões. Siga estes passos para conceder as permissões: Acesse Configurações. Clique em Aplicativos. Selecione o aplicativo Vandrel. Vá para Permissões. Conceda a permissão para &apos;Música e Som&apos;. Conceda a permissão para &apos;Fotos e Vídeos&apos;.</translation>
    </message>
    <message id="confirm">
        <translation>Confirmar Exclusão</translation>
    </message>
    <message id="sure">
        <translation>Tem certeza de que deseja excluir os arquivos selecionados?</translation>
    </message>
    <message id="yes">
        <translation>Sim</translation>
    </message>
    <message id="no">
        <translation>Não</translation>
    </message>
    <message id="freeSpace">
        <translation>Espaço Livre</translation>
    </message>
    <message id="totalSpace">
        <translation>Espaço Total</translation>
    </message>
</context>
</TS>
