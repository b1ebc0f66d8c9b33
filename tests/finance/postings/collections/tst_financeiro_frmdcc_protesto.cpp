// The collections desk's protest and agreement pages driven through their widgets:
// a title chosen on each protest step and protested, the protest's checks in order,
// the title page, an agreement closed with and without the manager's consent, and
// the frames of the choices no control offers.
#include "finance/postings/collections/financeiro_frmdcc.h"

#include "core/ui/autorizacao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "finance/postings/panels/financeiro_frmctrle_recdesp.h"
#include "parties/painel_parte.h"

#include "fixture_dcc_acordo.h"
#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::teste::lancamentos;
using namespace Qt::Literals::StringLiterals;
using Tela = FINANCEIRO_FRMDCC;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

class AutorizadorTeste final : public ui::Autorizador {
public:
    bool autorizar(QWidget *, const QString &perfil, qint32 *) override
    {
        perfis << perfil;
        return concede;
    }
    QStringList perfis;
    bool concede = true;
};

void sair(QWidget *w)
{
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

int linhaDo(const ui::Grade *g, const QString &numero)
{
    for (int r = 1; r < g->linhas(); ++r)
        if (g->texto(r, 0) == numero)
            return r;
    return -1;
}

} // namespace

class tst_FinanceiroFrmDccProtesto : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    AutorizadorTeste autorizador_;

    // The desk opened from the hub on a side, the step chosen, listed, a title chosen.
    Tela *noTitulo(bool receita, const QString &passo, const QString &numero)
    {
        auto *h = new FINANCEIRO_FRMCTRLE_RECDESP(sessao_, u"REAL"_s, receita ? u"CTRLE RECEITA"_s : u"CTRLE DESPESA"_s);
        h->setAttribute(Qt::WA_DeleteOnClose);
        h->iniciar();
        h->show();
        servicos().navegador.limpar();
        h->BTDCC->click();
        auto *t = qobject_cast<Tela *>(servicos().navegador.ultima());
        if (!t)
            return nullptr;
        t->show();
        teste::escolher(t->CMBSEL, passo);
        t->BTPESQUISAR->click();
        const int linha = linhaDo(t->GRIDDADOS, numero);
        if (linha < 0)
            return nullptr;
        t->GRIDDADOS_DblClick(linha);
        return t;
    }

    // Every protest field filled as a user would.
    void preencher(Tela *t, const QString &custas)
    {
        teste::escolher(t->CMBCARTORIO, u"CARTORIO TESTE"_s);
        t->TXTPROTOCOLO->setText(u"PROT-77"_s);
        teste::escolher(t->CMBNATUREZA_TITULO, u"DUPLICATA DE SERVIÇO"_s);
        teste::escolher(t->CMBENDOSSO, u"SEM ENDOSSO"_s);
        teste::escolher(t->CMBTIPO_PROTESTO, u"FALTA DE DEVOLUÇÃO"_s);
        t->TXTvCustas->setText(custas);
        sair(t->TXTvCustas);
        t->MSKDT_PL->setText(u"15/02/2024"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_ = teste::dcc::prepararTeste();
        ui::Autorizador::instalar(&autorizador_);
    }
    void cleanupTestCase()
    {
        ui::Autorizador::instalar(nullptr);
        db::definirRelogio({});
    }
    void init()
    {
        teste::dcc::prepararProtestoAcordo();
        teste::dcc::faturas();
        teste::dcc::duplicatas();
        rodar(u"DELETE FROM SIS_RS_CARTORIO WHERE CRS = 77;"
              "INSERT INTO SIS_RS_CARTORIO (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (77, 'CARTORIO TESTE', 'E')"_s);
        autorizador_.perfis.clear();
        autorizador_.concede = true;
    }
    void cleanup() { teste::dcc::fecharTelas(); }

    // A title chosen on each side's protest step shows its balance and the protest
    // page; "Protestar" appears once the costs are left, and writes the protest.
    void protestoPelaTela_data()
    {
        QTest::addColumn<bool>("receita");
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<QString>("protesto");
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("custas");
        QTest::addColumn<QString>("mostradas");
        QTest::newRow("duplicata") << false << u"PROTESTAR DUPLICATA"_s << u"000000917"_s << u"30,03"_s
                                   << u"180,03"_s << u"77|2|1|3|917|0|30.03|150.00|180.03|2024-02-15|733"_s
                                   << u"SELECT vOrig, vAcre, vDUPLICATA, DT_VCTO, SPS FROM fin_despesa_duplicata "
                                      "WHERE NR_DUPLICATA = 917|30.03|150.00|180.03|2024-02-15|733"_s
                                   << u"150"_s << u"150"_s;
        QTest::newRow("fatura") << true << u"PROTESTAR FATURA"_s << u"000000906"_s << u"300,30"_s << u"450,30"_s
                                << u"77|2|1|3|0|906|300.30|150.00|450.30|2024-02-15|798"_s
                                << u"SELECT vFATURA, DT_VCTO, SPS FROM fin_receita_fatura "
                                   "WHERE NR_FATURA = 906|300.30|2024-01-15|798"_s
                                << u"150"_s << u"150"_s;
        // A third decimal typed in the costs is rounded to the cent, not dropped.
        QTest::newRow("custas com tres casas")
            << false << u"PROTESTAR DUPLICATA"_s << u"000000917"_s << u"30,03"_s << u"180,59"_s
            << u"77|2|1|3|917|0|30.03|150.56|180.59|2024-02-15|733"_s
            << u"SELECT vOrig, vAcre, vDUPLICATA, DT_VCTO, SPS FROM fin_despesa_duplicata "
               "WHERE NR_DUPLICATA = 917|30.03|150.56|180.59|2024-02-15|733"_s
            << u"150,555"_s << u"150,555"_s;
        // Pasted costs with a minus sign (the keys let no sign in) are no costs, as
        // text without digits: the bill's value is not lowered by them, and the box,
        // left, shows none, as it counts.
        QTest::newRow("custas negativas coladas")
            << false << u"PROTESTAR DUPLICATA"_s << u"000000917"_s << u"30,03"_s << u"30,03"_s
            << u"77|2|1|3|917|0|30.03|0.00|30.03|2024-02-15|733"_s
            << u"SELECT vOrig, vAcre, vDUPLICATA, DT_VCTO, SPS FROM fin_despesa_duplicata "
               "WHERE NR_DUPLICATA = 917|30.03|0.00|30.03|2024-02-15|733"_s
            << u"-150,00"_s << QString();
        QTest::newRow("custas sem valor coladas")
            << false << u"PROTESTAR DUPLICATA"_s << u"000000917"_s << u"30,03"_s << u"30,03"_s
            << u"77|2|1|3|917|0|30.03|0.00|30.03|2024-02-15|733"_s
            << u"SELECT vOrig, vAcre, vDUPLICATA, DT_VCTO, SPS FROM fin_despesa_duplicata "
               "WHERE NR_DUPLICATA = 917|30.03|0.00|30.03|2024-02-15|733"_s
            << u"ABC"_s << QString();
    }
    void protestoPelaTela()
    {
        QFETCH(bool, receita);
        QFETCH(QString, passo);
        QFETCH(QString, numero);
        QFETCH(QString, saldo);
        QFETCH(QString, protesto);
        QFETCH(QString, linha);
        QFETCH(QString, titulo);
        QFETCH(QString, custas);
        QFETCH(QString, mostradas);
        Tela *t = noTitulo(receita, passo, numero);
        QVERIFY(t);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QVERIFY(t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_PROTESTO)));
        QVERIFY(!t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_ACORDO)));
        QCOMPARE(t->LBLnProtesto->text(), u"Novo"_s);
        QVERIFY(t->LBLFC_DT_HR_EM->text().contains(u" - 22/01/2024 - "_s));
        QCOMPARE(t->LBLvSALDO->text(), saldo);
        QVERIFY(t->CMBCARTORIO->findText(u"CARTORIO TESTE"_s) >= 0);
        QVERIFY(!t->BtProtesto->isVisible());
        preencher(t, custas);
        QCOMPARE(t->LBLcCartorio, u"77"_s);
        QCOMPARE(t->LBLvPROTESTO->text(), protesto);
        QCOMPARE(t->TXTvCustas->text(), mostradas);
        QVERIFY(t->BtProtesto->isVisible());
        t->BtProtesto->click();
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'|')));
        QCOMPARE(lista(u"SELECT 77, cNatTit, cEndosso, IDtProtesto, NR_DUPLICATA, NR_FATURA, vSaldo, vCustas, "
                       "vProtesto, DT_PL, SPS FROM fin_dcc_protesto"_s),
                 linha);
        const QStringList consulta = titulo.split(u'|');
        QCOMPARE(lista(consulta.front()), consulta.mid(1).join(u'|'));
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
    }

    // Costs emptied after the sum was shown count as none: the document's value goes
    // back to the balance, "Protestar" stays, and the protest stores what was shown.
    void custasApagadas()
    {
        Tela *t = noTitulo(false, u"PROTESTAR DUPLICATA"_s, u"000000917"_s);
        QVERIFY(t);
        preencher(t, u"150"_s);
        QCOMPARE(t->LBLvPROTESTO->text(), u"180,03"_s);
        t->TXTvCustas->clear();
        sair(t->TXTvCustas);
        QCOMPARE(t->LBLvPROTESTO->text(), u"30,03"_s);
        QVERIFY(t->BtProtesto->isVisible());
        t->BtProtesto->click();
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'|')));
        QCOMPARE(lista(u"SELECT vSaldo, vCustas, vProtesto FROM fin_dcc_protesto"_s), u"30.03|0.00|30.03"_s);
        QCOMPARE(lista(u"SELECT vOrig, vAcre, vDUPLICATA FROM fin_despesa_duplicata WHERE NR_DUPLICATA = 917"_s),
                 u"30.03|0.00|30.03"_s);
    }

    // The step chosen again over a protest page and another title chosen: the costs
    // typed stay and the document's value shown is the new title's balance with them,
    // the value the protest stores, not the sum of the title shown before.
    void protestoDeOutroTituloSegueOSaldo()
    {
        Tela *t = noTitulo(false, u"PROTESTAR DUPLICATA"_s, u"000000917"_s);
        QVERIFY(t);
        preencher(t, u"150"_s);
        QCOMPARE(t->LBLvPROTESTO->text(), u"180,03"_s);
        teste::escolher(t->CMBSEL, u"PROTESTAR DUPLICATA"_s);
        t->BTPESQUISAR->click();
        const int linha = linhaDo(t->GRIDDADOS, u"000000911"_s);
        QVERIFY(linha > 0);
        t->GRIDDADOS_DblClick(linha);
        QCOMPARE(t->LBLvSALDO->text(), u"10,01"_s);
        QCOMPARE(t->TXTvCustas->text(), u"150"_s);
        QCOMPARE(t->LBLvPROTESTO->text(), u"160,01"_s);
        preencher(t, u"150"_s);
        QCOMPARE(t->LBLvPROTESTO->text(), u"160,01"_s);
        t->BtProtesto->click();
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'|')));
        QCOMPARE(lista(u"SELECT NR_DUPLICATA, vSaldo, vCustas, vProtesto FROM fin_dcc_protesto"_s),
                 u"911|10.01|150.00|160.01"_s);
    }

    // The bill's value changed at another workstation after the page showed it: the
    // protest is worked out from the bill as it stands under its lock, so the bill
    // keeps its own value as former balance and the costs on top of it.
    void protestoDeDuplicataMudadaPorOutro()
    {
        Tela *t = noTitulo(false, u"PROTESTAR DUPLICATA"_s, u"000000917"_s);
        QVERIFY(t);
        preencher(t, u"150"_s);
        QCOMPARE(t->LBLvPROTESTO->text(), u"180,03"_s);
        rodar(u"UPDATE fin_despesa_duplicata SET vDUPLICATA = 40.04 WHERE NR_DUPLICATA = 917"_s);
        t->BtProtesto->click();
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'|')));
        QCOMPARE(lista(u"SELECT NR_DUPLICATA, vSaldo, vCustas, vProtesto, SPS FROM fin_dcc_protesto"_s),
                 u"917|40.04|150.00|190.04|733"_s);
        QCOMPARE(lista(u"SELECT vOrig, vAcre, vDUPLICATA, SPS FROM fin_despesa_duplicata WHERE NR_DUPLICATA = 917"_s),
                 u"40.04|150.00|190.04|733"_s);
    }

    // The checks in order: each one missing names its field, brings its page and
    // writes nothing; a name without a row (code 0) fails like no choice, and so
    // does a date that is not whole or not a date.
    void checagens_data()
    {
        QTest::addColumn<QString>("falta");
        QTest::addColumn<QString>("legenda");
        QTest::newRow("cartorio") << u"cartorio"_s << u"Razão Social do Cartorio de Protesto"_s;
        QTest::newRow("cartorio sem linha") << u"cartorio0"_s << u"Razão Social do Cartorio de Protesto"_s;
        QTest::newRow("protocolo") << u"protocolo"_s << u"Protocolo do Protesto"_s;
        QTest::newRow("natureza") << u"natureza"_s << u"Natureza do Titulo"_s;
        QTest::newRow("endosso sem linha") << u"endosso0"_s << u"Endosso do Protesto"_s;
        QTest::newRow("tipo") << u"tipo"_s << u"Tipo de Protesto"_s;
        QTest::newRow("prazo") << u"prazo"_s << u"Data do Prazo Limite Para Pagamento do Protesto"_s;
        QTest::newRow("prazo incompleto") << u"prazo parcial"_s << QString();
        QTest::newRow("prazo invalido") << u"prazo 31/02"_s << QString();
    }
    void checagens()
    {
        QFETCH(QString, falta);
        QFETCH(QString, legenda);
        Tela *t = noTitulo(false, u"PROTESTAR DUPLICATA"_s, u"000000911"_s);
        QVERIFY(t);
        preencher(t, u"10,00"_s);
        if (falta == u"cartorio")
            t->LBLcCartorio.clear();
        else if (falta == u"cartorio0")
            t->LBLcCartorio = u"0"_s;
        else if (falta == u"protocolo")
            t->TXTPROTOCOLO->clear();
        else if (falta == u"natureza")
            t->LBLcNatTit.clear();
        else if (falta == u"endosso0")
            t->LBLcEndosso = u"0"_s;
        else if (falta == u"tipo")
            t->CMBTIPO_PROTESTO->setCurrentIndex(-1);
        else if (falta == u"prazo")
            t->MSKDT_PL->clear();
        else if (falta == u"prazo parcial")
            t->MSKDT_PL->setText(u"15/02"_s);
        else
            t->MSKDT_PL->setText(u"31/02/2024"_s);
        t->TABGERAL->setCurrentWidget(t->PAGINA_DUPLIFAT);
        t->BtProtesto->click();
        const QStringList textos = servicos().mensagens.textos();
        QCOMPARE(textos.size(), 1);
        if (!legenda.isEmpty())
            QVERIFY2(textos.front().contains(u"!! "_s + legenda + u" !!"_s), qPrintable(textos.front()));
        QCOMPARE(t->TABGERAL->currentWidget(), t->PAGINA_PROTESTO);
        // A missing choice or protocol heads the tab order and takes no focus; the
        // deadline takes the focus.
        QWidget *campo = falta.startsWith(u"prazo") ? static_cast<QWidget *>(t->MSKDT_PL)
                         : falta.startsWith(u"cartorio") ? static_cast<QWidget *>(t->CMBCARTORIO)
                         : falta == u"protocolo"         ? static_cast<QWidget *>(t->TXTPROTOCOLO)
                         : falta == u"natureza"          ? static_cast<QWidget *>(t->CMBNATUREZA_TITULO)
                         : falta == u"endosso0"          ? static_cast<QWidget *>(t->CMBENDOSSO)
                                                         : static_cast<QWidget *>(t->CMBTIPO_PROTESTO);
        QVERIFY(campo->isEnabled());
        if (falta.startsWith(u"prazo")) {
            QCOMPARE(t->focusWidget(), campo);
        } else {
            QVERIFY(t->focusWidget() != campo);
            QWidget *primeiro = t->nextInFocusChain();
            while (primeiro && primeiro != t && !(primeiro->focusPolicy() & Qt::TabFocus))
                primeiro = primeiro->nextInFocusChain();
            QCOMPARE(primeiro, campo);
        }
        QCOMPARE(t->LBLPROCESSO, u"PROTESTAR"_s);
        QCOMPARE(contar(u"fin_dcc_protesto"_s), 0);
        QCOMPARE(um(u"SELECT SPS FROM fin_despesa_duplicata WHERE NR_DUPLICATA = 911"_s), u"730"_s);
    }

    // The title page of a bill: values, party and the adjustment worked out.
    void titulo()
    {
        rodar(u"UPDATE fin_despesa_duplicata SET vAcre = 10.00, vDesc = 12.50, DT_DUPLI = '2023-12-20', "
              "OBSERVACAO = 'VER COM O COMPRADOR' WHERE NR_DUPLICATA = 917"_s);
        Tela *t = noTitulo(false, u"PROTESTAR DUPLICATA"_s, u"000000917"_s);
        QVERIFY(t);
        QCOMPARE(t->LBLNR_DUPLICATA->text(), u"000000917"_s);
        QCOMPARE(t->LBLNR_DESPESA->text(), u"000000083"_s);
        QCOMPARE(t->LBLNR_PAR->text(), u"002/003"_s);
        QCOMPARE(t->LBLSACADOR->text(), u"OUTRO FORNECEDOR"_s);
        QCOMPARE(t->LBLSACADO->text(), sessao_.empresa);
        QCOMPARE(t->LBLvDUPLICATA->text(), u"30,03"_s);
        QCOMPARE(t->LBLvAjuste->text(), u"-2,50"_s);
        QCOMPARE(t->LBLDT_VCTO->text(), u"12/01/2024"_s);
        QCOMPARE(t->LBLDOCUMENTO->text(), u"NF 83"_s);
        QCOMPARE(t->LBLOBSERVACAO->text(), u"VER COM O COMPRADOR"_s);
    }

    // The bill's page case by case: no surcharge nor discount reads 0,00 in the three
    // amounts; a party type outside the drawer's registers names "0"; a bill whose
    // payable went away after the list fills nothing and says nothing.
    void tituloPorCaso_data()
    {
        QTest::addColumn<QString>("sql");        // run after the list, before the double-click
        QTest::addColumn<QString>("sacador");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("acrescimo");
        QTest::addColumn<QString>("ajuste");
        QTest::newRow("no surcharge nor discount")
            << u"UPDATE fin_despesa_duplicata SET vAcre = NULL, vDesc = NULL WHERE NR_DUPLICATA = 917"_s
            << u"OUTRO FORNECEDOR"_s << u"30,03"_s << u"0,00"_s << u"0,00"_s;
        QTest::newRow("party type outside the registers")
            << u"UPDATE fin_despesa SET IDtRS = 20 WHERE NR_DESPESA = 83"_s << u"0"_s << u"30,03"_s << u"0,00"_s
            << u"0,00"_s;
        QTest::newRow("payable deleted after the list")
            << u"UPDATE fin_despesa SET SIT_REG = 'X' WHERE NR_DESPESA = 83"_s << QString() << QString() << QString()
            << u"0,00"_s;
    }
    void tituloPorCaso()
    {
        QFETCH(QString, sql);
        auto *h = new FINANCEIRO_FRMCTRLE_RECDESP(sessao_, u"REAL"_s, u"CTRLE DESPESA"_s);
        h->setAttribute(Qt::WA_DeleteOnClose);
        h->iniciar();
        h->show();
        servicos().navegador.limpar();
        h->BTDCC->click();
        auto *t = qobject_cast<Tela *>(servicos().navegador.ultima());
        QVERIFY(t);
        t->show();
        teste::escolher(t->CMBSEL, u"PROTESTAR DUPLICATA"_s);
        t->BTPESQUISAR->click();
        const int linha = linhaDo(t->GRIDDADOS, u"000000917"_s);
        QVERIFY(linha > 0);
        rodar(sql);
        servicos().mensagens.limpar();
        t->GRIDDADOS_DblClick(linha);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QVERIFY(servicos().mensagens.vistas().empty());
        QCOMPARE(t->LBLNR_DUPLICATA->text(), u"000000917"_s);
        QTEST(t->LBLSACADOR->text(), "sacador");
        QTEST(t->LBLvDUPLICATA->text(), "valor");
        QTEST(t->LBLvSALDO->text(), "valor");
        QTEST(t->LBLvACRE->text(), "acrescimo");
        QTEST(t->LBLvDESC->text(), "acrescimo");
        QTEST(t->LBLvAjuste->text(), "ajuste");
        QCOMPARE(t->LBLSACADO->text(), sessao_.empresa);
    }

    // A title gone between the list and the double-click fills nothing: the page
    // does not keep the figures of the title shown before under the new number.
    void tituloSumidoDepoisDeOutro_data()
    {
        QTest::addColumn<bool>("receita");
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("sumido");
        QTest::addColumn<QString>("sql");
        QTest::newRow("fatura") << true << u"PROTESTAR FATURA"_s << u"000000906"_s << u"000000901"_s
                                << u"UPDATE fin_receita_fatura SET SIT_REG = 'X' WHERE NR_FATURA = 901"_s;
        QTest::newRow("duplicata") << false << u"PROTESTAR DUPLICATA"_s << u"000000911"_s << u"000000917"_s
                                   << u"UPDATE fin_despesa SET SIT_REG = 'X' WHERE NR_DESPESA = 83"_s;
    }
    void tituloSumidoDepoisDeOutro()
    {
        QFETCH(bool, receita);
        QFETCH(QString, passo);
        QFETCH(QString, antes);
        QFETCH(QString, sumido);
        QFETCH(QString, sql);
        Tela *t = noTitulo(receita, passo, antes);
        QVERIFY(t);
        QVERIFY(!t->LBLvSALDO->text().isEmpty());
        t->BTCANCELAR->click();
        teste::escolher(t->CMBSEL, passo);
        t->BTPESQUISAR->click();
        const int linha = linhaDo(t->GRIDDADOS, sumido);
        QVERIFY(linha > 0);
        rodar(sql);
        t->GRIDDADOS_DblClick(linha);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        for (QLabel *l : {t->LBLvDUPLICATA, t->LBLvSALDO, t->LBLvOrig, t->LBLvACRE, t->LBLvDESC, t->LBLDT_VCTO,
                          t->LBLDT_PPGTO, t->LBLDT_EM, t->LBLNR_PAR, t->LBLOBSERVACAO})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + u": "_s + l->text()));
        QCOMPARE(t->LBLvAjuste->text(), u"0,00"_s);
    }

    // The desk's rules one by one, each case as the user meets it.
    void regrasDaTela_data()
    {
        QTest::addColumn<QString>("caso");
        for (const char *c : {"letras digitadas em maiusculas", "protocolo sem virgula nem ponto",
                              "sacador pelo mapa de tipos", "titulo dos detalhes nos dois lados",
                              "falha ao concluir o acordo", "falha ao escolher o tipo de acordo",
                              "falha ao mostrar o titulo"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void regrasDaTela()
    {
        QFETCH(QString, caso);
        if (caso == u"letras digitadas em maiusculas") {
            Tela *t = noTitulo(false, u"PROTESTAR DUPLICATA"_s, u"000000917"_s);
            QVERIFY(t);
            QTest::keyClicks(t->TXTJUSTIFICATIVA, u"acordo "_s);
            QKeyEvent cedilha(QEvent::KeyPress, Qt::Key_Ccedilla, Qt::NoModifier, u"ç"_s);
            QCoreApplication::sendEvent(t->TXTJUSTIFICATIVA, &cedilha);
            QCOMPARE(t->TXTJUSTIFICATIVA->text(), u"ACORDO Ç"_s);
        } else if (caso == u"protocolo sem virgula nem ponto") {
            Tela *t = noTitulo(false, u"PROTESTAR DUPLICATA"_s, u"000000917"_s);
            QVERIFY(t);
            t->activateWindow();
            t->TABGERAL->setCurrentWidget(t->PAGINA_PROTESTO);
            t->TXTPROTOCOLO->setFocus();
            QTest::keyClicks(t->TXTPROTOCOLO, u"12a,3."_s);
            QCOMPARE(t->TXTPROTOCOLO->text(), u"12A3"_s);
            QTest::keyClick(t->TXTPROTOCOLO, Qt::Key_Return);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(t->CMBNATUREZA_TITULO));
        } else if (caso == u"sacador pelo mapa de tipos") {
            // A notary office's bill names its drawer from the notary register.
            rodar(u"UPDATE fin_despesa SET IDtRS = 18, cRS = 77 WHERE NR_DESPESA = "
                  "(SELECT NR_DESPESA FROM fin_despesa_duplicata WHERE NR_DUPLICATA = 917)"_s);
            Tela *t = noTitulo(false, u"PROTESTAR DUPLICATA"_s, u"000000917"_s);
            QVERIFY(t);
            QCOMPARE(t->LBLSACADOR->text(), u"CARTORIO TESTE"_s);
        } else if (caso == u"titulo dos detalhes nos dois lados") {
            for (bool receita : {true, false}) {
                auto *h = new FINANCEIRO_FRMCTRLE_RECDESP(sessao_, u"REAL"_s,
                                                          receita ? u"CTRLE RECEITA"_s : u"CTRLE DESPESA"_s);
                h->setAttribute(Qt::WA_DeleteOnClose);
                h->iniciar();
                servicos().navegador.limpar();
                h->BTDCC->click();
                auto *t = qobject_cast<Tela *>(servicos().navegador.ultima());
                QVERIFY(t);
                teste::escolher(t->CMBSEL, receita ? u"PROTESTAR FATURA"_s : u"PROTESTAR DUPLICATA"_s);
                QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
                QCOMPARE(t->FRATITULO->title(), u"Detalhes da Fatura"_s);
                t->show();
                teste::retratar(*t, receita ? u"dcc_pesquisa_receita"_s : u"dcc_pesquisa_despesa"_s);
            }
        } else if (caso == u"falha ao concluir o acordo") {
            // A failing write is recorded under its writer's own tag and name, the
            // agreement's links here, not under the button's.
            Tela *t = noTitulo(false, u"ACORDO DE DIVIDA"_s, u"000000911"_s);
            QVERIFY(t);
            teste::escolher(t->CMBTIPO_ACORDO, u"PARCELAR DIVIDA"_s);
            teste::escolher(t->CMBPARCELA, u"1"_s);
            t->MSKVENC->setText(u"10/02/2024"_s);
            t->PAINEL->parte.IDtRS = u"4"_s;
            t->PAINEL->parte.CRS = u"210"_s;
            t->PAINEL->CMBRAZAOSOCIAL->addItem(u"FORNECEDOR MATRIZ"_s);
            t->PAINEL->CMBRAZAOSOCIAL->setCurrentIndex(t->PAINEL->CMBRAZAOSOCIAL->count() - 1);
            teste::limparRegistroErros();
            rodar(u"RENAME TABLE FIN_ACORDO_RELDADOS TO tst_fora_de_lugar"_s);
            t->BtConcluir->click();
            rodar(u"RENAME TABLE tst_fora_de_lugar TO FIN_ACORDO_RELDADOS"_s);
            QVERIFY(servicos().encerramento.encerrada());
            const db::Resultado r = teste::registroErros();
            QCOMPARE(r.linhas(), 1);
            QCOMPARE(r[0].texto(u"COD_ERRO"), u"F-0054-00020"_s);
            QCOMPARE(r[0].texto(u"ERRO"), u"GRAVAR_RELACORDO"_s);
            QCOMPARE(contar(u"FIN_ACORDO"_s), 0);
        } else if (caso == u"falha ao escolher o tipo de acordo") {
            // The kind's lookup runs under the kind choice's own tag, the name it was
            // copied with.
            Tela *t = noTitulo(false, u"ACORDO DE DIVIDA"_s, u"000000911"_s);
            QVERIFY(t);
            teste::limparRegistroErros();
            rodar(u"RENAME TABLE fin_dcc_acordo_idtipo TO tst_fora_de_lugar"_s);
            teste::escolher(t->CMBTIPO_ACORDO, u"PARCELAR DIVIDA"_s);
            rodar(u"RENAME TABLE tst_fora_de_lugar TO fin_dcc_acordo_idtipo"_s);
            QVERIFY(servicos().encerramento.encerrada());
            const db::Resultado r = teste::registroErros();
            QCOMPARE(r.linhas(), 1);
            QCOMPARE(r[0].texto(u"COD_ERRO"), u"D-0144-00596"_s);
            QCOMPARE(r[0].texto(u"ERRO"), u"CMBNOME_SETOR_Click"_s);
        } else if (caso == u"falha ao mostrar o titulo") {
            // A failing read of the chosen bill is recorded under the title display's
            // own tag, not under the template's.
            auto *h = new FINANCEIRO_FRMCTRLE_RECDESP(sessao_, u"REAL"_s, u"CTRLE DESPESA"_s);
            h->setAttribute(Qt::WA_DeleteOnClose);
            h->iniciar();
            h->show();
            servicos().navegador.limpar();
            h->BTDCC->click();
            auto *t = qobject_cast<Tela *>(servicos().navegador.ultima());
            QVERIFY(t);
            t->show();
            teste::escolher(t->CMBSEL, u"PROTESTAR DUPLICATA"_s);
            t->BTPESQUISAR->click();
            const int linha = linhaDo(t->GRIDDADOS, u"000000917"_s);
            QVERIFY(linha > 0);
            teste::limparRegistroErros();
            rodar(u"RENAME TABLE FIN_DESPESA_DUPLICATA TO tst_fora_de_lugar"_s);
            t->GRIDDADOS_DblClick(linha);
            rodar(u"RENAME TABLE tst_fora_de_lugar TO FIN_DESPESA_DUPLICATA"_s);
            QVERIFY(servicos().encerramento.encerrada());
            const db::Resultado r = teste::registroErros();
            QCOMPARE(r.linhas(), 1);
            QCOMPARE(r[0].texto(u"COD_ERRO"), u"F-0054-00037"_s);
            QCOMPARE(r[0].texto(u"ERRO"), u"MOSTRAR_DADOS"_s);
        } else {
            QFAIL("caso sem regra");
        }
    }

    // The agreement page on the payable step: the party's listed debt, the value and
    // instalments worked out, "Concluir" after the kind; the manager's consent decides.
    void acordoPelaTela_data()
    {
        QTest::addColumn<bool>("concede");
        QTest::newRow("concedido") << true;
        QTest::newRow("recusado") << false;
    }
    void acordoPelaTela()
    {
        QFETCH(bool, concede);
        teste::dcc::duplicatasDoAcordo();
        autorizador_.concede = concede;
        auto *h = new FINANCEIRO_FRMCTRLE_RECDESP(sessao_, u"REAL"_s, u"CTRLE DESPESA"_s);
        h->setAttribute(Qt::WA_DeleteOnClose);
        h->iniciar();
        h->show();
        servicos().navegador.limpar();
        h->BTDCC->click();
        auto *t = qobject_cast<Tela *>(servicos().navegador.ultima());
        QVERIFY(t);
        t->show();
        teste::escolher(t->CMBSEL, u"ACORDO DE DIVIDA"_s);
        teste::escolher(t->PAINEL->CMBTIPORAZAO, u"FORNECEDOR"_s);
        t->PAINEL->CMBRAZAOSOCIAL->addItem(u"FORNECEDOR MATRIZ"_s);
        t->PAINEL->CMBRAZAOSOCIAL->setCurrentIndex(t->PAINEL->CMBRAZAOSOCIAL->count() - 1);
        t->PAINEL->receberEscolhaFilial({u"210"_s, partes::TipoEscolhaFilial::Matriz, u"FORNECEDOR MATRIZ"_s});
        t->PAINEL->parte.IDtRS = u"4"_s;
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 4); // 931, 932, 933 and 911
        t->GRIDDADOS_DblClick(1);
        QVERIFY(t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_ACORDO)));
        QCOMPARE(t->LBLnAcordo->text(), u"Novo"_s);
        QCOMPARE(t->LBLTOTDIVIDA->text(), u"343,34"_s);
        QVERIFY(!t->BtConcluir->isVisible());
        QVERIFY(!t->CMBMOTIVO->isEnabled());
        teste::escolher(t->CMBTIPO_ACORDO, u"PARCELAR DIVIDA"_s);
        QCOMPARE(t->LBLIDtACORDO, u"1"_s);
        QCOMPARE(t->CMBMOTIVO->count(), 2);
        QVERIFY(t->BtConcluir->isVisible());
        // Pasted charges with a minus sign (the keys let no sign in), or with no
        // amount, are no charges: the agreement is not worth less than the debt, and
        // the box, left, shows none, as it counts.
        for (const QString &colado : {u"-150,00"_s, u"ABC"_s}) {
            t->TXTENCARGO->setText(colado);
            sair(t->TXTENCARGO);
            QCOMPARE(t->LBLVLACORDO->text(), u"343,34"_s);
            QCOMPARE(t->acordoDaTela().encargos, texto::Dinheiro());
            QCOMPARE(t->TXTENCARGO->text(), QString());
        }
        // A third decimal in the charges is rounded to the cent, not taken for no
        // charges; the charges typed stay as typed.
        t->TXTENCARGO->setText(u"150,555"_s);
        sair(t->TXTENCARGO);
        QCOMPARE(t->LBLVLACORDO->text(), u"493,9"_s);
        QCOMPARE(t->TXTENCARGO->text(), u"150,555"_s);
        t->TXTENCARGO->setText(u"150,00"_s);
        sair(t->TXTENCARGO);
        QCOMPARE(t->LBLVLACORDO->text(), u"493,34"_s);
        teste::escolher(t->CMBPARCELA, u"3"_s);
        QCOMPARE(t->LBLVLPARCELA->text(), u"164,4467"_s);
        t->MSKVENC->setText(u"10/02/2024"_s);
        t->BtConcluir->click();
        QCOMPARE(autorizador_.perfis, QStringList{u"GERENTE"_s});
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'|')));
        if (!concede) {
            QCOMPARE(contar(u"FIN_ACORDO"_s), 0);
            QCOMPARE(um(u"SELECT COUNT(*) FROM FIN_DESPESA_DUPLICATA WHERE SIT_REG = 'F'"_s), u"0"_s);
            QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
            return;
        }
        QCOMPARE(lista(u"SELECT CRS, vDEBITO, vENCARGOS, vDIVIDA, TIPO_ACORDO FROM FIN_ACORDO"_s),
                 u"210|493.34|150.00|343.34|PARCELAR DIVIDA"_s);
        QCOMPARE(um(u"SELECT GROUP_CONCAT(NR_DUPLICATA ORDER BY NR_DUPLICATA) FROM FIN_ACORDO_RELDADOS"_s),
                 u"911,931,932,933"_s);
        QCOMPARE(um(u"SELECT GROUP_CONCAT(vDUPLICATA ORDER BY NR_DUPLICATA) FROM FIN_DESPESA_DUPLICATA "
                    "WHERE SIT_REG = 'E' AND NR_DESPESA = (SELECT MAX(NR_DESPESA) FROM FIN_DESPESA)"_s),
                 u"164.45,164.45,164.44"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
    }

    // The instalment value follows the agreement value: charges changed after the count
    // was chosen show the instalments of the new value, which the new payable's bills
    // take, not those of the charges typed before.
    void parcelaSegueEncargos()
    {
        Tela *t = noTitulo(false, u"ACORDO DE DIVIDA"_s, u"000000911"_s);
        QVERIFY(t);
        t->LBLTOTDIVIDA->setText(u"1.000,00"_s);
        t->TXTENCARGO->setText(u"150,00"_s);
        sair(t->TXTENCARGO);
        QCOMPARE(t->LBLVLACORDO->text(), u"1150"_s);
        teste::escolher(t->CMBPARCELA, u"3"_s);
        QCOMPARE(t->LBLVLPARCELA->text(), u"383,3333"_s);
        t->TXTENCARGO->setText(u"200,00"_s);
        sair(t->TXTENCARGO);
        QCOMPARE(t->LBLVLACORDO->text(), u"1200"_s);
        QCOMPARE(t->LBLVLPARCELA->text(), u"400"_s);
        // Nothing typed: the agreement is the debt.
        t->TXTENCARGO->clear();
        sair(t->TXTENCARGO);
        QCOMPARE(t->LBLVLACORDO->text(), u"1000"_s);
        QCOMPARE(t->LBLVLPARCELA->text(), u"333,3333"_s);
    }

    // The step chosen again over an agreement page and a title listed anew: the
    // charges typed stay, the agreement value and instalments shown follow the new
    // debt, which is what "Concluir" writes, not the sums of the title shown before.
    void acordoDeOutroTituloSegueADivida()
    {
        teste::dcc::duplicatasDoAcordo();
        auto *h = new FINANCEIRO_FRMCTRLE_RECDESP(sessao_, u"REAL"_s, u"CTRLE DESPESA"_s);
        h->setAttribute(Qt::WA_DeleteOnClose);
        h->iniciar();
        h->show();
        servicos().navegador.limpar();
        h->BTDCC->click();
        auto *t = qobject_cast<Tela *>(servicos().navegador.ultima());
        QVERIFY(t);
        t->show();
        const auto listarDaParte = [t] {
            teste::escolher(t->CMBSEL, u"ACORDO DE DIVIDA"_s);
            teste::escolher(t->PAINEL->CMBTIPORAZAO, u"FORNECEDOR"_s);
            t->PAINEL->CMBRAZAOSOCIAL->addItem(u"FORNECEDOR MATRIZ"_s);
            t->PAINEL->CMBRAZAOSOCIAL->setCurrentIndex(t->PAINEL->CMBRAZAOSOCIAL->count() - 1);
            t->PAINEL->receberEscolhaFilial({u"210"_s, partes::TipoEscolhaFilial::Matriz, u"FORNECEDOR MATRIZ"_s});
            t->PAINEL->parte.IDtRS = u"4"_s;
            t->BTPESQUISAR->click();
        };
        listarDaParte();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 4);
        t->GRIDDADOS_DblClick(1);
        QCOMPARE(t->LBLTOTDIVIDA->text(), u"343,34"_s);
        t->TXTENCARGO->setText(u"150,00"_s);
        sair(t->TXTENCARGO);
        teste::escolher(t->CMBPARCELA, u"3"_s);
        QCOMPARE(t->LBLVLACORDO->text(), u"493,34"_s);
        QCOMPARE(t->LBLVLPARCELA->text(), u"164,4467"_s);

        // Bill 932 (200,00) closed on another workstation; the step chosen again.
        rodar(u"UPDATE fin_despesa_duplicata SET SIT_REG = 'F' WHERE NR_DUPLICATA = 932"_s);
        listarDaParte();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
        t->GRIDDADOS_DblClick(1);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->LBLTOTDIVIDA->text(), u"143,34"_s);
        QCOMPARE(t->TXTENCARGO->text(), u"150,00"_s);
        QCOMPARE(t->LBLVLACORDO->text(), u"293,34"_s);
        QCOMPARE(t->LBLVLPARCELA->text(), u"97,78"_s);

        teste::escolher(t->CMBTIPO_ACORDO, u"PARCELAR DIVIDA"_s);
        t->MSKVENC->setText(u"10/02/2024"_s);
        t->BtConcluir->click();
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'|')));
        QCOMPARE(lista(u"SELECT CRS, vDEBITO, vENCARGOS, vDIVIDA FROM FIN_ACORDO"_s), u"210|293.34|150.00|143.34"_s);
        QCOMPARE(um(u"SELECT GROUP_CONCAT(vDUPLICATA ORDER BY NR_DUPLICATA) FROM FIN_DESPESA_DUPLICATA "
                    "WHERE SIT_REG = 'E' AND NR_DESPESA = (SELECT MAX(NR_DESPESA) FROM FIN_DESPESA)"_s),
                 u"97.78,97.78,97.78"_s);
    }

    // "Concluir" needs a party, the kind, a valid due date and a count; nothing is asked or written before.
    void acordoChecagens_data()
    {
        QTest::addColumn<QString>("falta");
        QTest::addColumn<QString>("legenda");
        QTest::newRow("parte") << u"parte"_s << u"Razão Social"_s;
        QTest::newRow("tipo") << u"tipo"_s << u"Tipo de Acordo"_s;
        QTest::newRow("vencimento") << u"vencimento"_s << u"Vencimento do Acordo"_s;
        QTest::newRow("parcelas") << u"parcelas"_s << u"Parcelas do Acordo"_s;
    }
    void acordoChecagens()
    {
        QFETCH(QString, falta);
        QFETCH(QString, legenda);
        Tela *t = noTitulo(false, u"ACORDO DE DIVIDA"_s, u"000000911"_s);
        QVERIFY(t);
        t->PAINEL->parte.IDtRS = u"4"_s;
        t->PAINEL->parte.CRS = u"210"_s;
        t->PAINEL->CMBRAZAOSOCIAL->addItem(u"FORNECEDOR MATRIZ"_s);
        t->PAINEL->CMBRAZAOSOCIAL->setCurrentIndex(t->PAINEL->CMBRAZAOSOCIAL->count() - 1);
        teste::escolher(t->CMBTIPO_ACORDO, u"ALTERAR DATA PAGAMENTO"_s);
        teste::escolher(t->CMBPARCELA, u"1"_s);
        t->MSKVENC->setText(u"10/02/2024"_s);
        if (falta == u"parte")
            t->PAINEL->parte.CRS.clear();
        else if (falta == u"tipo")
            t->CMBTIPO_ACORDO->setCurrentIndex(-1);
        else if (falta == u"vencimento")
            t->MSKVENC->clear();
        else
            t->CMBPARCELA->setCurrentIndex(-1);
        t->BtConcluir->click();
        const QStringList textos = servicos().mensagens.textos();
        QCOMPARE(textos.size(), 1);
        QVERIFY2(textos.front().contains(u"!! "_s + legenda + u" !!"_s), qPrintable(textos.front()));
        QVERIFY(autorizador_.perfis.isEmpty());
        QCOMPARE(contar(u"FIN_ACORDO"_s), 0);
    }

    // The agreement page's frames and captions: the debt, the charges, the agreed
    // value, the instalments and the due date in the frame of the debt's plan.
    void paginaDoAcordo()
    {
        Tela *t = noTitulo(false, u"ACORDO DE DIVIDA"_s, u"000000911"_s);
        QVERIFY(t);
        QCOMPARE(t->FRAACORDO->title(), u"ACORDO DE DIVIDA "_s);
        QCOMPARE(t->FRAPARCELAMENTO->title(), u"PARCELAMENTO DA DIVIDA"_s);
        auto *plano = qobject_cast<QFormLayout *>(t->FRAPARCELAMENTO->layout());
        QVERIFY(plano);
        QStringList linhas;
        for (int r = 0; r < plano->rowCount(); ++r) {
            auto *legenda = qobject_cast<QLabel *>(plano->itemAt(r, QFormLayout::LabelRole)->widget());
            QWidget *campo = plano->itemAt(r, QFormLayout::FieldRole)->widget();
            linhas << (legenda ? legenda->text() : QString()) + u'=' + campo->objectName();
        }
        QCOMPARE(linhas, (QStringList{u"TOTAL DIVIDA=LBLTOTDIVIDA"_s, u"ENCARGOS=TXTENCARGO"_s,
                                      u"VALOR ACORDO=LBLVLACORDO"_s, u"PARCELAS=CMBPARCELA"_s,
                                      u"VALOR PARCELAS=LBLVLPARCELA"_s, u"VENCIMENTO=MSKVENC"_s}));
        t->TABGERAL->setCurrentWidget(t->PAGINA_ACORDO);
        teste::retratar(*t, u"dcc_acordo"_s);
    }

    // The choices no control offers show their frame; the refinancing names none.
    void escolhasDoAcordo_data()
    {
        QTest::addColumn<bool>("pagamento");
        QTest::addColumn<QString>("escolha");
        QTest::addColumn<bool>("dataPag");
        QTest::addColumn<bool>("parcelamento");
        for (bool pagamento : {false, true}) {
            const char *h = pagamento ? "CMBACORDOPAGAMENTO " : "CMBACORDO ";
            QTest::addRow("%salterar", h) << pagamento << u"ALTERAR DATA PAGAMENTO"_s << true << false;
            QTest::addRow("%sparcelar", h) << pagamento << u"PARCELAR DIVIDA"_s << false << true;
            QTest::addRow("%srefinanciar", h) << pagamento << u"REFINANCIAR A DIVIDA ATUAL"_s << false << false;
        }
    }
    void escolhasDoAcordo()
    {
        QFETCH(bool, pagamento);
        QFETCH(QString, escolha);
        QFETCH(bool, dataPag);
        QFETCH(bool, parcelamento);
        Tela *t = noTitulo(false, u"ACORDO DE DIVIDA"_s, u"000000911"_s);
        QVERIFY(t);
        t->FRAPARCELAMENTO->hide();
        QVERIFY(!t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_DIVIDA)));
        if (pagamento)
            t->CMBACORDOPAGAMENTO_Click(escolha);
        else
            t->CMBACORDO_Click(escolha);
        QCOMPARE(t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_DIVIDA)), dataPag);
        QCOMPARE(t->FRADATAPAG->isVisibleTo(t->PAGINA_DIVIDA), dataPag);
        QCOMPARE(t->FRAPARCELAMENTO->isVisibleTo(t->FRAACORDO), parcelamento);
        QCOMPARE(t->FRADATAPAG->title(), u"ALTERAR DATA DE PAGAMENTO"_s);
    }
};

ARV_TEST_MAIN(tst_FinanceiroFrmDccProtesto)
#include "tst_financeiro_frmdcc_protesto.moc"
