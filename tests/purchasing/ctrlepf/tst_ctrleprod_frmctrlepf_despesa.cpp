#include "purchasing/ctrlepf/ctrleprod_frmctrlepf_despesa.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "parties/painel_parte.h"

#include "fixture_ctrlepf.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace arv;
using namespace arv::compras;
using namespace arv::teste::ctrlepf;
using namespace Qt::StringLiterals;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// The screen as the hub opens it, the posting step chosen and the repairer picked.
CTRLEPROD_FRMCTRLEPF_DESPESA *abrir(const QString &contexto = u"DESPESA CTRLEPF"_s)
{
    auto *t = new CTRLEPROD_FRMCTRLEPF_DESPESA(sessao(), contexto);
    t->setAttribute(Qt::WA_DeleteOnClose);
    t->iniciar();
    t->show();
    return t;
}

void pesquisar(CTRLEPROD_FRMCTRLEPF_DESPESA *t)
{
    teste::escolher(t->CMBSEL, u"LANCAR DESPESA CTRLEPF"_s);
    teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"REPARADORA TESTE"_s);
    QVERIFY(t->BTPESQUISAR->isVisible());
    t->BTPESQUISAR->click();
}

} // namespace

class tst_CtrleprodFrmCtrlepfDespesa : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        montar();
        servicos().mensagens.limpar();
    }

    // The hub's word opens the posting process; another word the maintenance
    // process with the steps meant for it.
    void identificacao_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<int>("prc");
        QTest::addColumn<QStringList>("passos");
        QTest::newRow("posting") << u"DESPESA CTRLEPF"_s << 30104 << QStringList{u"LANCAR DESPESA CTRLEPF"_s};
        QTest::newRow("maintenance from the payables menu")
            << u"CTRLE DESPESA"_s << 30198 << QStringList{u"LANCAR DESPESA CTRLEPF"_s};
        QTest::newRow("reversal word") << u"ESTORNAR"_s << 30198 << QStringList{u"ESTORNAR DESPESA CTRLEPF"_s};
    }

    void identificacao()
    {
        QFETCH(QString, contexto);
        QFETCH(int, prc);
        QFETCH(QStringList, passos);
        auto *t = abrir(contexto);
        QCOMPARE(t->PRC, std::optional<qint32>(prc));
        QStringList obtidos;
        for (int i = 0; i < t->CMBSEL->count(); ++i)
            obtidos << t->CMBSEL->itemText(i);
        QCOMPARE(obtidos, passos);
        QCOMPARE(t->TABGERAL->currentIndex(), 8);
        t->close();
    }

    void semFornecedor()
    {
        auto *t = abrir();
        teste::escolher(t->CMBSEL, u"LANCAR DESPESA CTRLEPF"_s);
        QMetaObject::invokeMethod(t->BTPESQUISAR, "click");
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"POR FAVOR SELECIONE O CLIENTE - PARAMETRO OBRIGATORIO NA PESQUISA"_s});
        t->close();
    }

    // Search, ticks and the selected value as the money sum of the ticked rows.
    void pesquisaESelecao()
    {
        auto *t = abrir();
        pesquisar(t);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
        QCOMPARE(t->LBLvDISPOFAT->text(), u"1.000,00"_s);
        QCOMPARE(t->LBLvSELECIONADO->text(), u"0,00"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 3 Items"_s);
        // By the remittance NF-e number: the control without a remittance first.
        QCOMPARE(t->GRIDDADOS->texto(1, 1), u"103"_s);
        QCOMPARE(t->GRIDDADOS->texto(2, 1), u"101"_s);
        QVERIFY(!t->BtFaturar->isVisible());
        teste::clicarLinha(t->GRIDDADOS, 2);
        QCOMPARE(t->GRIDDADOS->texto(2, 0), u"SIM"_s);
        QVERIFY(t->BtFaturar->isVisible());
        QVERIFY(t->BTDETALHAR->isVisible());
        t->BTDETALHAR->click();
        QCOMPARE(t->TABGERAL->currentIndex(), 4);
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 2);
        QCOMPARE(t->GRIDRELDADOS->texto(1, 0), u"101"_s);
        QCOMPARE(t->LBLITENSELECIONADOS_DET->text(), u"Foram selecionados >> 2 Items"_s);
        teste::clicarLinha(t->GRIDDADOS, 3);
        QVERIFY(!t->BTDETALHAR->isVisible());
        QCOMPARE(t->LBLvSELECIONADO->text(), u"1.000,00"_s);
        QCOMPARE(t->LBLvPdteFaturar->text(), u"0,00"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLvSELECIONADO->text(), u"1.000,00"_s);
        teste::clicarLinha(t->GRIDDADOS, 3);
        QCOMPARE(t->LBLvSELECIONADO->text(), u"600,00"_s);
        QCOMPARE(t->LBLvPdteFaturar->text(), u"400,00"_s);
        t->close();
    }

    // From the ticks to an open payable: the billing view's values and the rows.
    void faturamento()
    {
        auto *t = abrir();
        pesquisar(t);
        teste::clicarLinha(t->GRIDDADOS, 2);
        teste::clicarLinha(t->GRIDDADOS, 3);
        t->BtFaturar->click();
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->GRIDLDESP_CTRLEPF->linhasDados(), 2);
        QCOMPARE(t->GRIDLDESP_CTRLEPF->texto(2, 1), u"102"_s);
        QCOMPARE(t->LBLITENSELECIONADOS_fat->text(), u"Foram selecionados >> 2 Items"_s);
        QCOMPARE(t->LBLpPis->text(), u"0,6500"_s);
        QCOMPARE(t->LBLpISS->text(), u"5,00"_s);
        QCOMPARE(t->LBLvTotNFServ->text(), u"1.000,00"_s);
        QCOMPARE(t->LBLvDESPESA->text(), u"1.000,00"_s);
        QCOMPARE(t->GRIDDUPLICATA->linhasDados(), 0);

        // Either order of the two choices ends in the same values.
        t->OPTISS_SIM->click();
        teste::escolher(t->CMBRETER_FONTE, u"RETER IMPOSTO NA FONTE"_s);
        QCOMPARE(t->LBLvTotNFServ->text(), u"903,50"_s);
        QCOMPARE(t->LBLvRETENCAOFEDERAL->text(), u"46,50"_s);
        QCOMPARE(t->LBLvTotISSRet->text(), u"50,00"_s);
        QCOMPARE(t->LBLvDESPESA->text(), u"953,50"_s);
        QCOMPARE(t->LBLvTotRetPrev->text(), QString());

        servicos().mensagens.limpar();
        t->BtConcluir->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"FAVOR INFORMAR O NUMERO DA NOTA FISCAL DE SERVIÇO !"_s});
        QCOMPARE(t->LBLPROCESSO, u"FATURAR"_s);
        t->TXTNR_DF->setText(u"4321"_s);
        t->MSKDT_DF->setText(u"15/05/2024"_s);
        teste::escolher(t->CMBTIPO_OPFI, u"A PRAZO"_s);
        teste::escolher(t->CMBFORMA_OPFI, u"30 DIAS"_s);
        QCOMPARE(t->MSKDT_VCTO->texto(), u"14/06/2024"_s);
        teste::escolher(t->CMBOPERACAO_FINANCEIRA, u"BOLETO BANCARIO"_s);
        servicos().mensagens.limpar();
        t->BtConcluir->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        const QString despesa = t->LBLNR_DESPESA->text();
        QCOMPARE(teste::valor(u"SELECT CONCAT_WS('|', vDESPESA, DT_VCTO, OPFI, SIT_DUPLI, SPS, CRS) FROM FIN_DESPESA "
                              "WHERE NR_DESPESA = ?"_s,
                              {despesa}),
                 u"953.50|2024-06-14|3|A|730|7501"_s);
        QCOMPARE(teste::valor(u"SELECT GROUP_CONCAT(CONCAT_WS(' ', NR_PAR, vDUPLICATA, DT_VCTO)) FROM "
                              "FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = ?"_s,
                              {despesa}),
                 u"001/001 953.50 2024-06-14"_s);
        QCOMPARE(teste::valor(u"SELECT CONCAT_WS('|', vTotNFSe, vTotRET, vTotIssRet, RPS_terc) FROM "
                              "fiscal_arqlf_nfseter_terceiro WHERE NR_DESPESA = ?"_s,
                              {despesa}),
                 u"903.50|46.50|50.00|"_s + t->LBLRPS->text());
        QCOMPARE(teste::valor(u"SELECT GROUP_CONCAT(NR_CTRLEPF ORDER BY NR_CTRLEPF) FROM OS_CTRLEPF WHERE SIT_PAG = 2 "
                              "AND NR_DESPESA = ?"_s,
                              {despesa}),
                 u"101,102"_s);
        t->close();
    }

    // The remittance NF-e typed as a filter must be the repairer's in the fiscal book.
    void documentoFiscal()
    {
        auto *t = abrir();
        teste::escolher(t->CMBSEL, u"LANCAR DESPESA CTRLEPF"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"REPARADORA TESTE"_s);
        t->TXTDOCFISCAL->setText(u"55599"_s);
        Q_EMIT t->TXTDOCFISCAL->editingFinished();
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO UM DOCUMENTO FISCAL COM O NUMERO DESTA NOTA E ESTA RAZAO SOCIAL - Por "
                             "Favor Verifique o Numero Informado ,Se Esta Correto"_s});
        QCOMPARE(t->TXTDOCFISCAL->text(), QString());
        servicos().mensagens.limpar();
        t->TXTDOCFISCAL->setText(u"55501"_s);
        Q_EMIT t->TXTDOCFISCAL->editingFinished();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        t->close();
    }

    // A company without its fiscal configuration cannot be billed.
    void semConfiguracaoFiscal()
    {
        executarConfarv(u"DELETE FROM CONFARV_FISCAL"_s);
        auto *t = abrir();
        pesquisar(t);
        teste::clicarLinha(t->GRIDDADOS, 1);
        servicos().mensagens.limpar();
        t->BtFaturar->click();
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"CONFIGURAÇÃO FISCAL DA EMPRESA NÃO LOCALIZADA - NÃO E POSSIVEL CALCULAR OS IMPOSTOS"_s});
        QCOMPARE(t->LBLPROCESSO, u"PESQUISAR"_s);
        t->close();
    }
};

ARV_TEST_MAIN(tst_CtrleprodFrmCtrlepfDespesa)
#include "tst_ctrleprod_frmctrlepf_despesa.moc"
