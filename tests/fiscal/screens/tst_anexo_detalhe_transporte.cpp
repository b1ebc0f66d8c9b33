/*
 * Opens the annex with an NF-e's transport details on rows written by the test itself, then
 * compares its labels, tabs and header with them. The rows are stored once, before the first test.
 * Each test builds its request with aberturaDe and passes it to abrir, which opens the annex as
 * the program does and takes the window back from the navigator. aberto_ owns that window until
 * the next opening or the cleanup, so a pointer from abrir must not be kept longer. Most checks
 * reach a label by its name through textoDe. The test of a failed load renames a table for a
 * moment and must put it back, as the others read it too.
 */
#include "fiscal/screens/annexes/abertura_anexo.h"
#include "fiscal/screens/annexes/fiscal_frmnfe_anexo_detalhe_transporte.h"

#include "core/ui/grade.h"

#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::Literals::StringLiterals;
using teste::Servicos;
using Anexo = FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE;

namespace {

// Document 76001 has a transport group with two volumes and a carrier holding a
// CNPJ and a CPF; 76002 one whose carrier has only a CNPJ, a freight modality
// without text and no freight kind; 76003 none; 76004 only a deleted one. The
// XML 76100 has a group of its own.
void montarArquivo()
{
    // The deletes before the inserts let the script run again on a database that already holds
    // these rows. Modality 7 is deleted from the lookup on purpose: group 7602 refers to it, which
    // gives a code without a text. Group 7604 carries values as well, such as kind 76 and modality
    // 0, so that reading a row marked 'X' would show up as filled labels.
    teste::BancoTeste::atual().executarScript(u"arventis"_s, uR"(
REPLACE INTO SIS_TRANSPORTE_MODFRETE (MODFRETE, MODALIDADE_FRETE) VALUES (0, 'POR CONTA DO EMITENTE');
DELETE FROM SIS_TRANSPORTE_MODFRETE WHERE MODFRETE = 7;
REPLACE INTO SIS_TRANSPORTE_FRETE (cFRETE, NOME_FRETE) VALUES (76, 'RODOVIARIO FRACIONADO');
REPLACE INTO SIS_TRANSPORTE_MODAL (cMTransp, MODAL_TRANSPORTE) VALUES (1, 'RODOVIARIO');
DELETE FROM fiscal_arqlf_transp WHERE NR_FISCAL BETWEEN 76001 AND 76004;
DELETE FROM fiscal_arqlf_transp_vol WHERE IDTransp BETWEEN 7601 AND 7604;
DELETE FROM fiscal_arqlf_transp_portador WHERE IDTransp BETWEEN 7601 AND 7604;
INSERT INTO fiscal_arqlf_transp (IDTransp, NR_FISCAL, cTP, cFRETE, MODfrete, cMTransp, CFOP, UF_Ret, vTotServ,
  vTotBC_RetIcms, vICMSRet, pIcmsRet, cMunFG, RNTC, Placa, UF_Placa, Reboque, Vagao, balsa, SIT_REG) VALUES
  (7601, 76001, 1, 76, 0, 1, '5353', 'MG', 1500.50, 1500.50, 180.06, 12.0000, '3106200', 'RNTC-1', 'ABC1D23',
   'RJ', 'N', 'VG-9', 'BALSA-1', 'E'),
  (7602, 76002, NULL, NULL, 7, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   'E'),
  (7604, 76004, NULL, 76, 0, 1, NULL, NULL, 9, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'X');
INSERT INTO fiscal_arqlf_transp_vol (IDTransp, IDtEMB, QTD_VOL, Marca, ESPECIE_VOL, nVOL, PESO_LIQUIDO, PESO_BRUTO)
VALUES (7601, 1, 3, 'MARCA-A', 'CAIXA', '1/3', 12.500, 13.250), (7601, 2, 9, 'MARCA-B', 'PALETE', '9', 90, 95);
INSERT INTO fiscal_arqlf_transp_portador (IDTransp, CNPJ, CPF, Transportador, IE, ENDERECO, cMun, UF) VALUES
  (7601, '11222333000144', '12345678909', 'TRANSPORTES ANEXO LTDA', '123456789', 'RUA DAS CARGAS, 10', '3550308', 'SP'),
  (7602, '55666777000188', NULL, 'SO CNPJ LTDA', NULL, NULL, NULL, 'PR');
DELETE FROM xml_arqlf_transp WHERE VNRXML = 76100;
INSERT INTO xml_arqlf_transp (IDTransp, VNRXML, cFRETE, MODfrete, Placa, SIT_REG) VALUES
  (7611, 76100, 76, 0, 'XML1A11', 'E');
INSERT INTO xml_arqlf_transp_portador (IDTransp, CNPJ, Transportador, UF) VALUES
  (7611, '99888777000166', 'TRANSPORTADORA DO XML', 'SC');
)"_s);
}

// The document number is fixed at 123, which the header test expects back as 000000123. Without
// pse and xml the request carries no opener's step and no XML number.
AberturaAnexo aberturaDe(QStringView titulo, qint32 nrFiscal, std::optional<qint32> pse = std::nullopt,
                       std::optional<qint32> xml = std::nullopt)
{
    return {titulo.toString(), std::nullopt, nrFiscal, 123, pse, xml};
}

// A label that does not exist gives a marker text instead of an empty one. Otherwise a misspelt or
// removed label would pass the checks that expect an empty label.
QString textoDe(const Anexo &a, QStringView rotulo)
{
    QLabel *l = a.rotulo(rotulo);
    return l ? l->text() : u"<sem rotulo>"_s;
}

// A hidden tab still counts in QTabWidget::count(), so each one is asked for its visibility. The
// order of the tabs is kept and therefore compared too.
QStringList abasVisiveis(const QTabWidget *t)
{
    QStringList l;
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i))
            l << t->tabText(i);
    return l;
}

// The labels that must be empty when no group is read. LBLCIDADE is not among them, because it
// stays empty for a filled group as well and would prove nothing here.
const QStringList kRotulosDados{
    u"LBLIDtransp"_s, u"LBLmodfrete"_s, u"LBLMODALIDADE_FRETE"_s, u"LBLcFRETE"_s, u"LBLNOME_FRETE"_s,
    u"LBLcMTransp"_s, u"LBLMODAL_TRANSPORTE"_s, u"LBLCNPJ_CPF"_s, u"LBLTransportadora"_s, u"LBLRG_IE"_s,
    u"LBLENDERECO"_s, u"LBLUF_TRANSP"_s, u"LBLvServ"_s, u"LBLvBCRet"_s, u"LBLpICMSRet"_s, u"LBLvICMSRet"_s,
    u"LBLCFOP"_s, u"LBLUF_RET"_s, u"LBLcMunFG"_s, u"LBLPLACA_VEICULO"_s, u"LBLUF_PLACA"_s, u"LBLRNTC_veiculo"_s,
    u"LBLVAGAO"_s, u"LBLBALSA"_s, u"LBLQTD_VOL"_s, u"LBLESPECIE_VOL"_s, u"LBLMARCA"_s, u"LBLNUMERACAO"_s,
    u"LBLPESO_LIQUIDO"_s, u"LBLPESO_BRUTO"_s};

} // namespace

class tst_AnexoDetalheTransporte : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    // The annex opened last. It is destroyed here and not by its own closing, see abrir.
    std::unique_ptr<Anexo> aberto_;

    // The former annex is destroyed before the navigator is cleared and the new one opened, so two
    // never exist side by side. The result is null when the last window opened is not this annex.
    Anexo *abrir(const AberturaAnexo &a)
    {
        aberto_.reset();
        Servicos::atual().navegador.limpar();
        abrirDetalheTransporte(a, sessao_, nullptr);
        auto *t = qobject_cast<Anexo *>(Servicos::atual().navegador.ultima());
        // Closing must not delete the window, since aberto_ would then delete it a second time.
        if (t)
            t->setAttribute(Qt::WA_DeleteOnClose, false);
        aberto_.reset(t);
        return t;
    }

    // On a failure QVERIFY2 names the label and leaves only this helper; the calling test is
    // marked as failed but goes on with its next statement.
    static void todosVazios(const Anexo &a)
    {
        for (const QString &r : kRotulosDados)
            QVERIFY2(textoDe(a, r).isEmpty(), qPrintable(r));
    }

private Q_SLOTS:
    void initTestCase() { montarArquivo(); }
    // Also runs after a test that stopped at a failed check. The annex goes first, while the
    // services it was opened with still hold their state.
    void cleanup()
    {
        aberto_.reset();
        Servicos::atual().limpar();
    }

    // Each row pairs one label with the text that group 7601 must give it, so a wrong column is
    // reported under its own name.
    void grupoDoDocumento_data()
    {
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("group key") << u"LBLIDtransp"_s << u"7601"_s;
        QTest::newRow("freight modality") << u"LBLmodfrete"_s << u"0"_s;
        QTest::newRow("its text") << u"LBLMODALIDADE_FRETE"_s << u"POR CONTA DO EMITENTE"_s;
        QTest::newRow("freight kind") << u"LBLcFRETE"_s << u"76"_s;
        QTest::newRow("its name") << u"LBLNOME_FRETE"_s << u"RODOVIARIO FRACIONADO"_s;
        QTest::newRow("modal") << u"LBLMODAL_TRANSPORTE"_s << u"RODOVIARIO"_s;
        // The carrier of 7601 has both numbers stored, 11222333000144 and 12345678909, and the
        // single label shows the second.
        QTest::newRow("CPF wins over CNPJ") << u"LBLCNPJ_CPF"_s << u"12345678909"_s;
        QTest::newRow("carrier") << u"LBLTransportadora"_s << u"TRANSPORTES ANEXO LTDA"_s;
        QTest::newRow("state registration") << u"LBLRG_IE"_s << u"123456789"_s;
        QTest::newRow("address") << u"LBLENDERECO"_s << u"RUA DAS CARGAS, 10"_s;
        QTest::newRow("carrier's state") << u"LBLUF_TRANSP"_s << u"SP"_s;
        // The stored 1500.50 appears with a decimal comma, without the trailing zero and without a
        // thousands separator.
        QTest::newRow("service, no mask") << u"LBLvServ"_s << u"1500,5"_s;
        QTest::newRow("retention base") << u"LBLvBCRet"_s << u"1500,5"_s;
        // Stored as 12.0000: when all decimals are zero, the comma goes too.
        QTest::newRow("retention rate") << u"LBLpICMSRet"_s << u"12"_s;
        QTest::newRow("retained ICMS") << u"LBLvICMSRet"_s << u"180,06"_s;
        QTest::newRow("CFOP") << u"LBLCFOP"_s << u"5353"_s;
        QTest::newRow("retention state") << u"LBLUF_RET"_s << u"MG"_s;
        QTest::newRow("town of the event") << u"LBLcMunFG"_s << u"3106200"_s;
        QTest::newRow("plate") << u"LBLPLACA_VEICULO"_s << u"ABC1D23"_s;
        QTest::newRow("plate's state") << u"LBLUF_PLACA"_s << u"RJ"_s;
        QTest::newRow("vehicle RNTC") << u"LBLRNTC_veiculo"_s << u"RNTC-1"_s;
        QTest::newRow("wagon") << u"LBLVAGAO"_s << u"VG-9"_s;
        QTest::newRow("ferry") << u"LBLBALSA"_s << u"BALSA-1"_s;
        // The group has two volumes, with quantities 3 and 9. The page shows the one with IDtEMB
        // 1, neither the other nor the sum of 12.
        QTest::newRow("first volume only") << u"LBLQTD_VOL"_s << u"3"_s;
        QTest::newRow("its kind") << u"LBLESPECIE_VOL"_s << u"CAIXA"_s;
        QTest::newRow("its mark") << u"LBLMARCA"_s << u"MARCA-A"_s;
        QTest::newRow("its numbering") << u"LBLNUMERACAO"_s << u"1/3"_s;
        QTest::newRow("net weight") << u"LBLPESO_LIQUIDO"_s << u"12,5"_s;
        QTest::newRow("gross weight") << u"LBLPESO_BRUTO"_s << u"13,25"_s;
        // Empty although the carrier has the town code 3550308 stored.
        QTest::newRow("town not filled") << u"LBLCIDADE"_s << QString();
    }

    // The annex is opened anew for each row, so no row depends on what another one left behind.
    void grupoDoDocumento()
    {
        QFETCH(QString, rotulo);
        QFETCH(QString, texto);
        Anexo *a = abrir(aberturaDe(titulo_vista::PROPRIO_SAIDA, 76001, 879));
        QCOMPARE(textoDe(*a, rotulo), texto);
    }

    // The title of the opening view decides whether the annex knows the document. All rows use the
    // same document, 76001, so the title alone makes the difference.
    void cabecalho_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("conhecida");
        QTest::newRow("own outgoing") << titulo_vista::PROPRIO_SAIDA.toString() << true;
        QTest::newRow("own incoming") << titulo_vista::PROPRIO_ENTRADA.toString() << true;
        QTest::newRow("received") << titulo_vista::TERCEIRO.toString() << false;
        QTest::newRow("service invoice") << u"DETALHE NFSe PROPRIO"_s << false;
    }

    void cabecalho()
    {
        QFETCH(QString, titulo);
        QFETCH(bool, conhecida);
        Anexo *a = abrir(aberturaDe(titulo, 76001, 879));
        QCOMPARE(a->windowTitle(), u"X-Informaçoes do Transporte da NF-e"_s);
        QCOMPARE(a->rotuloSelecao->text(), u"NFe-TRANSPORTE-DETALHE"_s);
        QCOMPARE(a->textoPRC(), u"69401"_s);
        // The number 123 is padded with zeros to nine digits, while the fiscal number beside it is
        // shown as it is.
        QCOMPARE(a->LBLNR_DF->text(), conhecida ? u"000000123"_s : QString());
        QCOMPARE(a->LBLNR_FISCAL->text(), conhecida ? u"76001"_s : QString());
        QCOMPARE(a->LBLmNFVXML->text(), conhecida ? u"NR FISCAL"_s : u"NR FISCAL .:"_s);
        // isHidden tells whether the label itself was hidden. isVisible would be false for all of
        // them, as the window is not shown in this test.
        QCOMPARE(a->LBLNR_FISCAL->isHidden(), !conhecida);
        QCOMPARE(a->LBLNR_DF->isHidden(), !conhecida);
        QCOMPARE(a->LBLMNOTAFISCAL->isHidden(), !conhecida);
        // The opener's step is the annex's, for its error records.
        QCOMPARE(a->textoPSE(), conhecida ? u"879"_s : QString());
        // Under an unknown title the data labels stay empty even though 76001 has a group to read.
        if (conhecida)
            QCOMPARE(textoDe(*a, u"LBLIDtransp"), u"7601"_s);
        else
            todosVazios(*a);
    }

    // Two ways to have no group: no row at all, and a row whose SIT_REG is 'X'. Both must look the
    // same to the user.
    void semGrupo_data()
    {
        QTest::addColumn<int>("nrFiscal");
        QTest::newRow("no transport row") << 76003;
        QTest::newRow("only a deleted one") << 76004;
    }

    void semGrupo()
    {
        QFETCH(int, nrFiscal);
        Anexo *a = abrir(aberturaDe(titulo_vista::PROPRIO_ENTRADA, nrFiscal));
        // The header is filled from the request, so it names the document even when there is no
        // group.
        QCOMPARE(a->LBLNR_FISCAL->text(), QString::number(nrFiscal));
        todosVazios(*a);
        // A document without transport data is an ordinary case and must not bring up a message.
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
    }

    // Group 7602 leaves nearly every column NULL, which shows how the labels behave when a value
    // or its lookup text is absent.
    void soCnpjECodigoSemTexto()
    {
        Anexo *a = abrir(aberturaDe(titulo_vista::PROPRIO_SAIDA, 76002));
        QCOMPARE(textoDe(*a, u"LBLCNPJ_CPF"), u"55666777000188"_s);
        // A modality without its text shows the code alone; a NULL kind empties both.
        QCOMPARE(textoDe(*a, u"LBLmodfrete"), u"7"_s);
        QCOMPARE(textoDe(*a, u"LBLMODALIDADE_FRETE"), QString());
        QCOMPARE(textoDe(*a, u"LBLcFRETE"), QString());
        QCOMPARE(textoDe(*a, u"LBLNOME_FRETE"), QString());
        QCOMPARE(textoDe(*a, u"LBLUF_TRANSP"), u"PR"_s);
        // Group 7602 has no volume row, so the quantity is empty and not 0.
        QCOMPARE(textoDe(*a, u"LBLQTD_VOL"), QString());
    }

    void grupoDoXml()
    {
        // A view of an imported XML (step 1212) reads the XML's group by its number.
        Anexo *a = abrir(aberturaDe(titulo_vista::PROPRIO_SAIDA, 76001, PSE_XML, 76100));
        // Document 76001 has its own group 7601, so 7611 shows that the XML's table was read even
        // though both numbers were passed.
        QCOMPARE(textoDe(*a, u"LBLIDtransp"), u"7611"_s);
        QCOMPARE(textoDe(*a, u"LBLTransportadora"), u"TRANSPORTADORA DO XML"_s);
        QCOMPARE(textoDe(*a, u"LBLPLACA_VEICULO"), u"XML1A11"_s);
        QCOMPARE(textoDe(*a, u"LBLNOME_FRETE"), u"RODOVIARIO FRACIONADO"_s);
        // Step 1212 without an XML number reads nothing, not the document's group.
        a = abrir(aberturaDe(titulo_vista::PROPRIO_SAIDA, 76001, PSE_XML));
        todosVazios(*a);
    }

    void paginas()
    {
        Anexo *a = abrir(aberturaDe(titulo_vista::PROPRIO_SAIDA, 76001));
        QCOMPARE(abasVisiveis(a->TABGERAL),
                 QStringList({u"Transportador"_s, u"Retenção Icms"_s, u"Veiculo"_s, u"Volume"_s}));
        QCOMPARE(abasVisiveis(a->TABMODAL), QStringList({u"VEICULO / REBOQUE"_s, u"AQUAVIARIO"_s, u"FERROVIARIO"_s}));
        QCOMPARE(a->TABGERAL->currentIndex(), 0);
        // The first volume is read onto a page that stays hidden; the lists stay out of sight.
        QVERIFY(a->quadro(u"FRATRANSP_VOL_SELECIONADO")->isHidden());
        // The annex is never shown in this test, so these checks see only what was hidden
        // explicitly.
        for (ui::Grade *g : {a->GRIDESPECIEVOL, a->GRIDLacreVolume, a->GridReboque})
            QVERIFY(g->isHidden());
        QVERIFY(!a->CHKREBOQUE->isEnabled());
        QVERIFY(a->rotulo(u"LBLcMTransp")->isHidden());
    }

    // 76003 has no group, so any text found here would have been carried over from the opening of
    // 76001.
    void segundaAberturaComecaVazia()
    {
        abrir(aberturaDe(titulo_vista::PROPRIO_SAIDA, 76001));
        Anexo *a = abrir(aberturaDe(titulo_vista::PROPRIO_SAIDA, 76003));
        todosVazios(*a);
    }

    // The load is made to fail by taking away a table it reads. The program must then end and
    // leave a single error record with the label of the failed routine and the step of the opener.
    void falhaDaCargaRegistraSuaEtiqueta()
    {
        teste::limparRegistroErros();
        teste::BancoTeste::atual().executarScript(u"arventis"_s,
                                                  u"RENAME TABLE SIS_TRANSPORTE_MODAL TO tst_modal_fora;"_s);
        abrir(aberturaDe(titulo_vista::PROPRIO_ENTRADA, 76001, 879));
        // The table is put back before the first check. A failing check returns at once and would
        // otherwise leave the table missing for the tests that follow.
        teste::BancoTeste::atual().executarScript(u"arventis"_s,
                                                  u"RENAME TABLE tst_modal_fora TO SIS_TRANSPORTE_MODAL;"_s);
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"T-0694-00008"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"MOSTRAR_DADOS"_s);
        QCOMPARE(r[0].texto(u"PSE"), u"879"_s);
    }

    // The exit is a picture button without caption, at the head of the header frame.
    void sairSemLegenda()
    {
        Anexo *a = abrir(aberturaDe(titulo_vista::PROPRIO_SAIDA, 76001));
        // Searched by object name, since the button has no caption to find it by. The accessible
        // name takes the caption's place for screen readers.
        auto *sair = a->findChild<QPushButton *>(u"BTSAIR"_s);
        QVERIFY(sair);
        QCOMPARE(sair->text(), QString());
        QVERIFY(!sair->icon().isNull());
        QCOMPARE(sair->accessibleName(), u"Sair"_s);
        // It heads the header frame.
        QCOMPARE(sair->parentWidget(), static_cast<QWidget *>(a->FRAOPCAO));
        QCOMPARE(a->FRAOPCAO->layout()->indexOf(sair), 0);
    }

    void retrato()
    {
        Anexo *a = abrir(aberturaDe(titulo_vista::PROPRIO_SAIDA, 76001, 879));
        // A twip is a twentieth of a point, which makes 15 to a pixel at 96 dpi: 12000 / 15 = 800
        // and 9000 / 15 = 600. The layout may ask for more, so the larger value counts in each
        // direction.
        a->show();
        // The window of 12000 by 9000 twips, or what its contents need beyond it.
        QCOMPARE(a->size(), QSize(800, 600).expandedTo(a->minimumSizeHint()));
        teste::retratar(*a, u"anexo_transporte"_s);
        // Index 2 is the vehicle page, in the order that paginas checks.
        a->TABGERAL->setCurrentIndex(2);
        teste::retratar(*a, u"anexo_transporte_veiculo"_s);
        // Whatever the contents need beyond 800 by 600, the window must still fit a monitor of
        // 1024 by 768.
        QVERIFY(a->width() <= 1024 && a->height() <= 768);
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
ARV_TEST_MAIN(tst_AnexoDetalheTransporte)
#include "tst_anexo_detalhe_transporte.moc"
