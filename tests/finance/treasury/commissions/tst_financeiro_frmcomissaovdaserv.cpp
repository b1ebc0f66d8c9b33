// The commission payment screen driven as its user drives it: the list of an
// employee's emitted commissions, the marks and their total, the conclusion by the
// employee's role, the payment at once or later, the cash desk, the receipt and
// the expense shown from its bill.
#include "teste_main.h"
#include "tela_teste.h"
#include "registro_teste.h"
#include "relatorio_teste.h"

#include "core/db/conexao.h"
#include "core/db/sessao.h"
#include "core/ui/titulo_entregue.h"
#include "core/ui/ajuda.h"

#include "core/ui/autorizacao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/print/janela_relatorio.h"
#include "finance/treasury/commissions/financeiro_frmcomissaovdaserv.h"
#include "finance/treasury/commissions/pagamento_direto.h"
#include "fixture_comissao.h"
#include "parties/painel_parte.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

using namespace arv;
using namespace arv::tesouraria;
using namespace Qt::Literals::StringLiterals;
using teste::escolher;

namespace {

using Tela = FINANCEIRO_FRMCOMISSAOVDASERV;

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

void deixar(QWidget *w)
{
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &saida);
}

QString v(const QString &sql, const db::Parametros &p = {})
{
    return teste::valor(sql, p);
}

// Answers the cashier's authorisation as told.
class AutorizadorTeste final : public ui::Autorizador {
public:
    bool autorizar(QWidget *, const QString &perfil, qint32 *) override
    {
        perfis << perfil;
        return resposta;
    }
    bool resposta = true;
    QStringList perfis;
};

} // namespace

class tst_FinanceiroFrmComissaoVdaServ : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.cRSS = 1;
        sessao_.cCUARV = 7;
        sessao_.usuario = u"DEMO"_s;
        sessao_.data = QDate(2024, 6, 10);
        ui::Autorizador::instalar(&autorizador_);
        impressao::JanelaRelatorio::instalar(&janela_);
        impressao::Saida::instalar(&saida_);
        impressao::ListaImpressoras::instalar(&impressoras_);
        db::dadosEmpresa().nome = u"EMPRESA DEMONSTRAÇÃO LTDA"_s;
    }
    void cleanupTestCase()
    {
        ui::Autorizador::instalar(nullptr);
        impressao::JanelaRelatorio::instalar(nullptr);
        impressao::Saida::instalar(nullptr);
        impressao::ListaImpressoras::instalar(nullptr);
    }

    void init()
    {
        teste::comissao::preparar();
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"INSERT INTO FIN_CTACXA_CADCTACAIXA (CONTA_INTERNA, CF_CXA, SIT_REG) VALUES "
                           "('CAIXA 01', 1, 'E');"_s);
        servicos().limpar();
        autorizador_.resposta = true;
        autorizador_.perfis.clear();
        janela_.mostrados.clear();
        saida_.impressos.clear();
        dialogo_.abertoEm.clear();
    }

    // The employee's emitted commissions, marked and unmarked, their total in the value box.
    void listaEMarcas()
    {
        auto t = abrir();
        escolher(t->CMBSEL, u"COMISSAO"_s);
        QCOMPARE(t->LBLPROCESSO, u"COMISSAO"_s);
        escolher(t->CMBOPCAO, u"PAGAMENTO"_s);
        QVERIFY(!t->CMBSEL->isEnabled());
        QVERIFY(!t->PAINEL->CMBTIPORAZAO->isEnabled());
        escolher(t->PAINEL->CMBRAZAOSOCIAL, u"ANA VENDEDORA"_s);
        QCOMPARE(t->GridComissao->linhasDados(), 2);
        QCOMPARE(t->GridComissao->textosLinha(1),
                 (QStringList{u"ANA VENDEDORA"_s, u"03/06/2024"_s, QString(), u"501"_s, u"150,00"_s, u"0,00"_s,
                              u"150,00"_s, QString(), QString(), u"EMITIDA"_s, QString()}));
        QCOMPARE(t->Lblvlcomissao->text(), u"199,50"_s);
        QVERIFY(t->BtConcluir->isHidden());
        teste::clicarLinha(t->GridComissao, 1);
        teste::clicarLinha(t->GridComissao, 2);
        QCOMPARE(t->GridComissao->texto(2, 10), u"SIM"_s);
        QCOMPARE(t->TxtVlDespesa->text(), u"199,50"_s);
        QVERIFY(t->BtConcluir->isVisible());
        teste::clicarLinha(t->GridComissao, 1);
        QCOMPARE(t->TxtVlDespesa->text(), u"49,50"_s);
        QCOMPARE(t->quantidadeMarcada(), 1);
        teste::clicarLinha(t->GridComissao, 2);
        QVERIFY(t->BtConcluir->isHidden());
        teste::retratar(*t, u"comissao_lista"_s);
    }

    // A marking shows the value frame and empties the currency symbol; an unmarking
    // ends the click there, so both stay as they were.
    void desmarcarNaoMexeNoQuadro()
    {
        auto t = abrir();
        escolher(t->CMBSEL, u"COMISSAO"_s);
        escolher(t->CMBOPCAO, u"PAGAMENTO"_s);
        escolher(t->PAINEL->CMBRAZAOSOCIAL, u"ANA VENDEDORA"_s);
        t->LBLSIGLA->setText(u"R$"_s);
        teste::clicarLinha(t->GridComissao, 1);
        QVERIFY(t->FRAVALORDESPESA->isVisible());
        QCOMPARE(t->LBLSIGLA->text(), QString());
        teste::clicarLinha(t->GridComissao, 2);
        t->LBLSIGLA->setText(u"US$"_s);
        t->FRAVALORDESPESA->hide();
        teste::clicarLinha(t->GridComissao, 2);
        QCOMPARE(t->GridComissao->texto(2, 10), QString());
        QCOMPARE(t->TxtVlDespesa->text(), u"150,00"_s);
        QCOMPARE(t->LBLSIGLA->text(), u"US$"_s);
        QVERIFY(t->FRAVALORDESPESA->isHidden());
    }

    // "Concluir" leaves the list in sight and its rows still tick and untick: the
    // value box follows the marks, "Concluir" comes back while one is ticked, and
    // the save pays the rows ticked at that moment.
    void marcasDepoisDeConcluir()
    {
        auto t = abrir();
        marcarAna(*t);
        escolher(t->CMBOPERACAOFI, u"DINHEIRO"_s);
        t->BtConcluir->click();
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        QVERIFY(t->BtConcluir->isHidden());
        teste::clicarLinha(t->GridComissao, 2);
        QCOMPARE(t->GridComissao->texto(2, 10), QString());
        QCOMPARE(t->TxtVlDespesa->text(), u"150,00"_s);
        QCOMPARE(t->quantidadeMarcada(), 1);
        QVERIFY(t->BtConcluir->isVisible());
        teste::clicarLinha(t->GridComissao, 2);
        QCOMPARE(t->GridComissao->texto(2, 10), u"SIM"_s);
        QCOMPARE(t->TxtVlDespesa->text(), u"199,50"_s);
        QCOMPARE(t->quantidadeMarcada(), 2);
        teste::clicarLinha(t->GridComissao, 1);
        QCOMPARE(t->GridComissao->texto(1, 10), QString());
        QCOMPARE(t->TxtVlDespesa->text(), u"49,50"_s);
        // The value retyped with a third decimal is stored rounded to the cent.
        t->TxtVlDespesa->setText(u"49,495"_s);
        deixar(t->TxtVlDespesa);
        t->OPTSIM->click();
        escolher(t->CMBCONTA, u"CAIXA 01"_s);
        t->TxtVLDADO->setText(u"50,00"_s);
        deixar(t->TxtVLDADO);
        t->TxtTroco->setText(u"0,50"_s);
        deixar(t->TxtTroco);
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(v(u"SELECT CONCAT_WS('|', vDESPESA, vPAGO) FROM FIN_DESPESA"_s), u"49.50|49.50"_s);
        QCOMPARE(v(u"SELECT GROUP_CONCAT(SIT_COMISSAO ORDER BY ID_COMISSAO) FROM FIN_COMISSAO WHERE CRS = 71"_s),
                 u"E,L,L"_s);
    }

    // The change and the amount paid are worked out for one expense value: a tick
    // after them asks for them again, and the save stores the value paid for the
    // expense it pays.
    void pagoDeOutroValor_data()
    {
        QTest::addColumn<QList<int>>("marcadas");
        QTest::addColumn<QString>("dado");
        QTest::addColumn<QString>("troco");
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<bool>("pedeDeNovo");
        QTest::addColumn<QString>("gravado");
        // 150,00 paid, then 49,50 ticked: 199,50 would be settled on 150,00.
        QTest::newRow("marcada depois") << QList<int>{1} << u"150,00"_s << u"0,00"_s << u"marcar 2"_s << true
                                        << u"199.50|199.50|F|F|F"_s;
        // 199,50 paid, then 150,00 unticked: 49,50 would be settled on 199,50.
        QTest::newRow("desmarcada depois") << QList<int>{1, 2} << u"200,00"_s << u"0,50"_s << u"marcar 1"_s << true
                                           << u"49.50|49.50|F|F|F"_s;
        // The value box left as it was keeps the amount paid.
        QTest::newRow("valor deixado") << QList<int>{1, 2} << u"200,00"_s << u"0,50"_s << u"deixar"_s << false
                                       << u"199.50|199.50|F|F|F"_s;
    }
    void pagoDeOutroValor()
    {
        QFETCH(QList<int>, marcadas);
        QFETCH(QString, dado);
        QFETCH(QString, troco);
        QFETCH(QString, mudanca);
        QFETCH(bool, pedeDeNovo);
        auto t = abrir();
        marcarAna(*t, marcadas);
        escolher(t->CMBOPERACAOFI, u"DINHEIRO"_s);
        t->BtConcluir->click();
        t->OPTSIM->click();
        escolher(t->CMBCONTA, u"CAIXA 01"_s);
        const auto pagar = [&t](const QString &g, const QString &r) {
            t->TxtVLDADO->setText(g);
            deixar(t->TxtVLDADO);
            t->TxtTroco->setText(r);
            deixar(t->TxtTroco);
        };
        pagar(dado, troco);
        QVERIFY(!t->LBLVLPAGO->text().isEmpty());
        if (mudanca.startsWith(u"marcar"_s)) {
            teste::clicarLinha(t->GridComissao, mudanca.right(1).toInt());
        } else {
            deixar(t->TxtVlDespesa);
        }
        servicos().mensagens.limpar();
        if (pedeDeNovo) {
            QCOMPARE(t->LBLVLPAGO->text(), QString());
            QCOMPARE(t->LblTroco->text(), QString());
            t->BtSalvar->click();
            QCOMPARE(servicos().mensagens.textos(), QStringList{u"FAVOR INFORMAR O VALOR DE PAGAMENTO !"_s});
            QCOMPARE(v(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"0"_s);
            servicos().mensagens.limpar();
            pagar(t->TxtVlDespesa->text(), u"0,00"_s);
        }
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QTEST(v(u"SELECT CONCAT_WS('|', vDESPESA, vPAGO, SIT_REG, SIT_TITULO, SIT_DUPLI) FROM FIN_DESPESA"_s),
              "gravado");
    }

    // An expense typed anew and left after its change was worked out: the change and
    // the amount paid are asked again; left as it was, they stay.
    void pagoDeOutroValorDigitado()
    {
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"INSERT IGNORE INTO FIN_CTACC_CADASTRO (CONTA_CORRENTE, SIT_REG) VALUES ('BB 2', 'E')"_s);
        auto t = abrir();
        escolher(t->CMBSEL, u"BANCARIA"_s);
        escolher(t->CMBOPCAO, u"BB 2"_s);
        escolher(t->PAINEL->CMBTIPORAZAO, u"FUNCIONARIO"_s);
        escolher(t->PAINEL->CMBRAZAOSOCIAL, u"BETO TECNICO"_s);
        t->TxtVlDespesa->setText(u"100,00"_s);
        deixar(t->TxtVlDespesa);
        escolher(t->CmbTpDespesa, u"COMISSAO"_s);
        escolher(t->CMBTIPOOPERACAOFI, u"A VISTA"_s);
        escolher(t->CMBFORMAOPERACAOFI, u"ATRASADO"_s);
        escolher(t->CMBOPERACAOFI, u"DINHEIRO"_s);
        t->MSKVENCIMENTO->setText(u"10/06/2024"_s);
        deixar(t->MSKVENCIMENTO);
        t->OPTSIM->click();
        t->TxtVLDADO->setText(u"100,00"_s);
        deixar(t->TxtVLDADO);
        t->TxtTroco->setText(u"0,00"_s);
        deixar(t->TxtTroco);
        QCOMPARE(t->LBLVLPAGO->text(), u"100,00"_s);
        deixar(t->TxtVlDespesa);
        QCOMPARE(t->LBLVLPAGO->text(), u"100,00"_s);
        t->TxtVlDespesa->setText(u"300,00"_s);
        deixar(t->TxtVlDespesa);
        QCOMPARE(t->LBLVLPAGO->text(), QString());
        QCOMPARE(t->LblTroco->text(), QString());
        QCOMPARE(t->TxtVLDADO->text(), u"300,00"_s);
    }

    // The marked sum stands in the value box, which the user may still change; the
    // amount given takes the box's text only when the box is left.
    void valorMarcadoAindaEditavel()
    {
        auto t = abrir();
        escolher(t->CMBSEL, u"COMISSAO"_s);
        escolher(t->CMBOPCAO, u"PAGAMENTO"_s);
        escolher(t->PAINEL->CMBRAZAOSOCIAL, u"ANA VENDEDORA"_s);
        t->TxtVLDADO->clear();
        teste::clicarLinha(t->GridComissao, 1);
        QCOMPARE(t->TxtVlDespesa->text(), u"150,00"_s);
        QCOMPARE(t->TxtVLDADO->text(), QString());
        t->TxtVlDespesa->setFocus();
        t->TxtVlDespesa->selectAll();
        QTest::keyClicks(t->TxtVlDespesa, u"140,00"_s);
        QCOMPARE(t->TxtVlDespesa->text(), u"140,00"_s);
        deixar(t->TxtVlDespesa);
        QCOMPARE(t->TxtVLDADO->text(), u"140,00"_s);
    }

    // The list's selection records its own failure, also when another option reloads it.
    void falhaDaSelecaoRegistrada()
    {
        auto t = abrir();
        escolher(t->CMBSEL, u"COMISSAO"_s);
        escolher(t->CMBOPCAO, u"PAGAMENTO"_s);
        escolher(t->PAINEL->CMBRAZAOSOCIAL, u"ANA VENDEDORA"_s);
        QCOMPARE(t->GridComissao->linhasDados(), 2);
        const auto executar = [](const QString &sql) {
            db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            c.executar(sql);
        };
        teste::limparRegistroErros();
        executar(u"RENAME TABLE FIN_COMISSAO TO tst_fora_comissao"_s);
        escolher(t->CMBOPCAO, u"PENDENTE"_s);
        executar(u"RENAME TABLE tst_fora_comissao TO FIN_COMISSAO"_s);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"F-0246-00041"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"SELECIONAR_COMISSAO "_s);
        // The kind sets a mode only: the screen holds no step, so none is recorded.
        QCOMPARE(r[0].texto(u"PSE"), u"1"_s);
    }

    // The list's own cases: an employee with nothing emitted, the pending view's
    // words, and a state letter the list does not know.
    void casosDaLista_data()
    {
        QTest::addColumn<QString>("caso");
        for (const char *c : {"sem comissao emitida", "visao pendente", "letra minuscula"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void casosDaLista()
    {
        QFETCH(QString, caso);
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s,
            u"INSERT IGNORE INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, FANTASIA, IDcRS, IDtRS, SIT_REG) VALUES "
            "(73, 'CAIO SEM COMISSAO', 'CAIO', 1, 3, 'E');"
            "INSERT IGNORE INTO SIS_FUNCIONARIO (CF, NOME, CARGO, STATUS, SIT_REG) VALUES "
            "(73, 'CAIO SEM COMISSAO', 'VENDEDOR', 'A', 'E');"
            "INSERT INTO FIN_COMISSAO (ID_COMISSAO, CRS, RAZAO_SOCIAL, DT_EM, NR_VDA, vComissao, vImposto, "
            "vTotComissao, SIT_COMISSAO, SIT_REG) VALUES "
            "(5, 73, 'CAIO SEM COMISSAO', '2024-06-05', 505, 5.00, 0, 5.00, 'L', 'E')"_s);
        auto t = abrir();
        escolher(t->CMBSEL, u"COMISSAO"_s);
        if (caso == u"sem comissao emitida") {
            escolher(t->CMBOPCAO, u"PAGAMENTO"_s);
            escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CAIO SEM COMISSAO"_s);
            QCOMPARE(servicos().mensagens.ultimoTexto(), u"Não Ocorreu Seleção de dados !"_s);
            QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"_s);
            QCOMPARE(servicos().mensagens.vistas().back().icone, ui::Mensagens::Icone::Informacao);
            QCOMPARE(t->GridComissao->colunas(), 2);
            QCOMPARE(t->GridComissao->linhas(), 2);
            QCOMPARE(t->GridComissao->texto(0, 0), QString());
            QVERIFY(t->LblVlCom->isHidden() && t->Lblvlcomissao->isHidden());
            QCOMPARE(t->Lblvlcomissao->text(), QString());
            QCOMPARE(t->quantidadeMarcada(), 0);
        } else if (caso == u"visao pendente") {
            escolher(t->CMBOPCAO, u"PENDENTE"_s);
            escolher(t->PAINEL->CMBRAZAOSOCIAL, u"ANA VENDEDORA"_s);
            QCOMPARE(t->GridComissao->linhasDados(), 2);
            QCOMPARE(t->GridComissao->texto(1, 9), u"EMITIDO"_s);
            // Outside the payment a click marks nothing.
            teste::clicarLinha(t->GridComissao, 1);
            QCOMPARE(t->GridComissao->texto(1, 10), QString());
            QCOMPARE(t->quantidadeMarcada(), 0);
        } else if (caso == u"letra minuscula") {
            teste::BancoTeste::atual().executarScript(
                u"arventis"_s, u"UPDATE FIN_COMISSAO SET SIT_COMISSAO = 'e' WHERE ID_COMISSAO = 2"_s);
            escolher(t->CMBOPCAO, u"PAGAMENTO"_s);
            escolher(t->PAINEL->CMBRAZAOSOCIAL, u"ANA VENDEDORA"_s);
            QCOMPARE(t->GridComissao->linhasDados(), 2);
            QCOMPARE(t->GridComissao->texto(1, 9), u"EMITIDA"_s);
            QCOMPARE(t->GridComissao->texto(2, 9), u"VERIFICAR"_s);
        } else {
            QFAIL("caso sem regra");
        }
    }

    // Another employee chosen while the first one's rows are ticked: the new list
    // has no row ticked, so "Concluir" is not offered and the value box holds none
    // of the first employee's marks; the second's own ticks count from zero.
    void outroFuncionarioDepoisDasMarcas()
    {
        auto t = abrir();
        marcarAna(*t);
        QCOMPARE(t->TxtVlDespesa->text(), u"199,50"_s);
        QVERIFY(t->BtConcluir->isVisible());
        Q_EMIT t->PAINEL->rotuloClicado(t->PAINEL->LBLRAZAOSOCIAL);
        escolher(t->PAINEL->CMBRAZAOSOCIAL, u"BETO TECNICO"_s);
        QCOMPARE(t->GridComissao->linhasDados(), 1);
        QCOMPARE(t->quantidadeMarcada(), 0);
        QVERIFY(t->BtConcluir->isHidden());
        QCOMPARE(t->TxtVlDespesa->text(), QString());
        teste::clicarLinha(t->GridComissao, 1);
        QCOMPARE(t->TxtVlDespesa->text(), u"80,00"_s);
        QVERIFY(t->BtConcluir->isVisible());
    }

    // The screen's rules one by one, each case as the user meets it.
    // A letter typed anywhere on the screen arrives as a capital: in the boxes, and in
    // the payment lists that take typing, where the key reaches the list itself.
    void letrasEmMaiusculas_data()
    {
        QTest::addColumn<QString>("controle");
        for (const char *c : {"CMBFORMAOPERACAOFI", "CMBOPERACAOFI", "TXTDOCUMENTO", "TXTNRCHEQUE"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void letrasEmMaiusculas()
    {
        QFETCH(QString, controle);
        auto t = abrir();
        auto *w = t->findChild<QWidget *>(controle);
        QVERIFY(w);
        w->setEnabled(true);
        if (auto *c = qobject_cast<QComboBox *>(w)) {
            QVERIFY(c->isEditable());
            c->setCurrentIndex(-1);
            c->setEditText(QString());
            QTest::keyClicks(c, u"ab"_s);
            QCOMPARE(c->currentText(), u"AB"_s);
        } else {
            auto *e = qobject_cast<QLineEdit *>(w);
            QVERIFY(e);
            e->clear();
            QTest::keyClicks(e, u"ab"_s);
            QCOMPARE(e->text(), u"AB"_s);
        }
    }

    void regrasDaTela_data()
    {
        QTest::addColumn<QString>("caso");
        for (const char *c : {"a ajuda do inicio fica", "datas com a mascara", "enter segue o pagamento",
                              "enter do valor vai ao tipo"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void regrasDaTela()
    {
        QFETCH(QString, caso);
        auto t = abrir();
        if (caso == u"a ajuda do inicio fica") {
            const QString inicio = u"SELECIONE UMA OPÇÃO RECEITA OU DESPESA"_s;
            QCOMPARE(t->LBLAJUDA->text(), inicio);
            escolher(t->CMBSEL, u"COMISSAO"_s);
            QCOMPARE(t->LBLAJUDA->text(), inicio);
            escolher(t->CMBOPCAO, u"PAGAMENTO"_s);
            QCOMPARE(t->LBLAJUDA->text(), inicio);
        } else if (caso == u"datas com a mascara") {
            for (ui::CaixaMascara *m : {t->MSKVENCIMENTO, t->MSKDATAPAGO, t->MaskDtDoc})
                QCOMPARE(m->text(), u"__/__/____"_s);
            QTest::keyClicks(t->MSKVENCIMENTO, u"1a0/06.2024"_s);
            QCOMPARE(t->MSKVENCIMENTO->text(), u"10/06/2024"_s);
        } else if (caso == u"enter segue o pagamento") {
            marcarAna(*t);
            escolher(t->CMBOPERACAOFI, u"CHEQUE"_s);
            t->BtConcluir->click();
            t->OPTSIM->click();
            t->activateWindow();
            const std::pair<QWidget *, QWidget *> seguintes[] = {{t->MSKVENCIMENTO, t->TXTDOCUMENTO},
                                                                 {t->TXTDOCUMENTO, t->TXTNRCHEQUE},
                                                                 {t->TXTNRCHEQUE, t->TXTNRCHEQUE},
                                                                 {t->TxtVLDADO, t->TxtTroco},
                                                                 {t->TxtTroco, t->BtSalvar}};
            for (const auto &[caixa, seguinte] : seguintes) {
                QVERIFY2(caixa->isVisible() && seguinte->isVisible(), qPrintable(caixa->objectName()));
                caixa->setFocus();
                QTRY_COMPARE(QApplication::focusWidget(), caixa);
                const QString antes = static_cast<QLineEdit *>(caixa)->text();
                QTest::keyClick(caixa, Qt::Key_Return);
                QTRY_COMPARE(QApplication::focusWidget(), seguinte);
                QCOMPARE(static_cast<QLineEdit *>(caixa)->text(), antes);
            }
        } else if (caso == u"enter do valor vai ao tipo") {
            teste::BancoTeste::atual().executarScript(
                u"arventis"_s,
                u"INSERT IGNORE INTO FIN_CTACC_CADASTRO (CONTA_CORRENTE, SIT_REG) VALUES ('BB 2', 'E')"_s);
            escolher(t->CMBSEL, u"BANCARIA"_s);
            escolher(t->CMBOPCAO, u"BB 2"_s);
            t->FRAESTATISTICA->setEnabled(false);
            t->activateWindow();
            t->TxtVlDespesa->setFocus();
            QTest::keyClicks(t->TxtVlDespesa, u"12,5"_s);
            QVERIFY(t->FRAESTATISTICA->isEnabled() && t->CmbTpDespesa->isEnabled());
            QTest::keyClick(t->TxtVlDespesa, Qt::Key_Return);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(t->CmbTpDespesa));
            QCOMPARE(t->TxtVlDespesa->text(), u"12,5"_s);
        } else {
            QFAIL("caso sem regra");
        }
    }

    // The kinds the screen offers are the process steps of its procedure, every kind
    // its validation knows among them, in name order.
    void tiposOferecidos()
    {
        auto t = abrir();
        QStringList tipos;
        for (int i = 0; i < t->CMBSEL->count(); ++i)
            tipos << t->CMBSEL->itemText(i);
        QCOMPARE(tipos, (QStringList{u"BANCARIA"_s, u"BOLETOS"_s, u"COMISSAO"_s, u"CONSUMO"_s, u"DIRETORIA"_s,
                                     u"RH"_s}));
    }

    // "DIRETORIA", "CONSUMO" and "RH" take the general mode: the kind fixed, the
    // payment form and means closed, only "Cancelar" and "Sair"; "CONSUMO" offers
    // its option "NOVO". "Cancelar" brings the kinds back.
    void tiposDeDespesa_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("opcoes");
        QTest::newRow("diretoria") << u"DIRETORIA"_s << QStringList();
        QTest::newRow("consumo") << u"CONSUMO"_s << QStringList{u"NOVO"_s};
        QTest::newRow("rh") << u"RH"_s << QStringList();
    }
    void tiposDeDespesa()
    {
        QFETCH(QString, tipo);
        QFETCH(QStringList, opcoes);
        auto t = abrir();
        escolher(t->CMBSEL, tipo);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->CMBSEL->currentText(), tipo);
        QVERIFY(!t->CMBSEL->isEnabled());
        QVERIFY(!t->CMBOPERACAOFI->isEnabled());
        QVERIFY(!t->CMBFORMAOPERACAOFI->isEnabled());
        QVERIFY(t->BTCancel->isVisible());
        QVERIFY(t->BTSAIR->isVisible());
        QVERIFY(t->BtSalvar->isHidden());
        QVERIFY(t->BtConcluir->isHidden());
        QStringList oferecidas;
        for (int i = 0; i < t->CMBOPCAO->count(); ++i)
            oferecidas << t->CMBOPCAO->itemText(i);
        QCOMPARE(oferecidas, opcoes);
        if (!opcoes.isEmpty()) {
            escolher(t->CMBOPCAO, opcoes.front());
            QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        }
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        t->BTCancel->click();
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(t->CMBSEL->isEnabled());
        QCOMPARE(t->CMBSEL->count(), 6);
        QCOMPARE(v(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"0"_s);
    }

    // The worked case through the screen: 150,00 and 49,50 paid in cash with 200,00
    // handed and 0,50 given back; the receipt shown in the report window from the
    // staging row, with the sum of the commissions and not the amount handed, and
    // nothing sent to a printer: the user prints it from the window.
    void pagamentoEmDinheiro()
    {
        auto t = abrir();
        marcarAna(*t);
        escolher(t->CMBOPERACAOFI, u"DINHEIRO"_s);
        t->BtConcluir->click();
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        QCOMPARE(t->LBLTIPODESPESA->text(), u"34"_s);
        QCOMPARE(t->CmbTpDespesa->currentText(), u"COMISSAO"_s);
        QCOMPARE((QStringList{t->LBLCODIGOCCUSTO->text(), t->LBLCODIGOGASTO->text(), t->LBLCCUSTO->text(),
                              t->LBLGASTO->text()}),
                 (QStringList{u"1"_s, u"1"_s, u"VENDA"_s, u"VENDA"_s}));
        QVERIFY(!t->CMBOPERACAOFI->isEnabled());
        t->OPTSIM->click();
        QVERIFY(t->FRADINHEIRO->isVisible());
        escolher(t->CMBCONTA, u"CAIXA 01"_s);
        // A third decimal typed is rounded to the cent, not taken for no amount.
        t->TxtVLDADO->setText(u"200,005"_s);
        deixar(t->TxtVLDADO);
        QCOMPARE(t->LblTroco->text(), u"0,51"_s);
        t->TxtTroco->setText(u"0,505"_s);
        deixar(t->TxtTroco);
        QCOMPARE(t->LBLVLPAGO->text(), u"199,50"_s);
        t->TxtVLDADO->setText(u"200,00"_s);
        deixar(t->TxtVLDADO);
        QCOMPARE(t->LblTroco->text(), u"0,50"_s);
        t->TxtTroco->setText(u"0,50"_s);
        deixar(t->TxtTroco);
        QCOMPARE(t->LBLVLPAGO->text(), u"199,50"_s);
        teste::retratar(*t, u"comissao_pagamento"_s);
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        const QString nr = v(u"SELECT MAX(NR_DESPESA) FROM FIN_DESPESA"_s);
        QCOMPARE(v(u"SELECT CONCAT_WS('|', RAZAO_SOCIAL, CRS, vDESPESA, vPAGO, SIT_REG, SIT_TITULO, SIT_DUPLI, "
                   "OPERACAO_FINANCEIRA, DT_VCTO) FROM FIN_DESPESA WHERE NR_DESPESA = ?"_s,
                   {nr}),
                 u"ANA VENDEDORA|71|199.50|199.50|F|F|F|DINHEIRO|2024-06-10"_s);
        QCOMPARE(v(u"SELECT CONCAT_WS('|', NR_CONTA, vPAGO, SIT_REG) FROM FIN_DESPESA_DUPLICATA"_s),
                 u"CAIXA 01|199.50|F"_s);
        QCOMPARE(v(u"SELECT GROUP_CONCAT(SIT_COMISSAO ORDER BY ID_COMISSAO) FROM FIN_COMISSAO WHERE CRS = 71"_s),
                 u"L,L,L"_s);
        QCOMPARE(janela_.mostrados.size(), size_t(1));
        const teste::JanelaGravadora::Mostrado &recibo = janela_.mostrados.front();
        QCOMPARE(recibo.relatorio.titulo, u"RECIBO DE COMISSÃO"_s);
        QCOMPARE(recibo.relatorio.cCUARV, 7);
        const QStringList linhas = recibo.linhas();
        for (const QString &l : QStringList{u"EMPRESA DEMONSTRAÇÃO LTDA"_s, u"DESPESA NR.: "_s + nr,
                                 u"FUNCIONARIO: ANA VENDEDORA"_s, u"CPF: 123.456.789-09"_s, u"VALOR R$: 199,50"_s})
            QVERIFY2(linhas.contains(l), qPrintable(l + u" not in: "_s + linhas.join(u" / "_s)));
        QCOMPARE(saida_.impressos.size(), size_t(0));
    }

    // A means typed over one picked before: the payment goes by what the box shows, not
    // by the word given up. A listed word typed counts as picked once the box is left;
    // a text no list holds leaves no word behind, so no account list is offered and
    // paying now is refused for want of an account, as when nothing was picked, where
    // the cash picked before chose the cash accounts and saved the payment as cash.
    void meioDigitadoSobreOEscolhido_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("duplicata");
        QTest::newRow("palavra da lista") << u"CARTAO DEBITO"_s << u"NR DOCUMENTO"_s << QStringList()
                                          << u"CARTAO DEBITO|BB 9|BANCO DO BRASIL"_s;
        QTest::newRow("texto fora da lista") << u"PIX"_s << u"NR. DOCUMENTO:"_s
                                             << QStringList{u"FAVOR SELECIONAR A CONTA !"_s} << u"nada"_s;
    }

    void meioDigitadoSobreOEscolhido()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, legenda);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, duplicata);
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"INSERT IGNORE INTO FIN_CTACC_CADASTRO (CONTA_CORRENTE, FANTASIA_BANCO, SIT_REG) "
                           "VALUES ('BB 9', 'BANCO DO BRASIL', 'E')"_s);
        auto t = abrir();
        marcarAna(*t);
        escolher(t->CMBOPERACAOFI, u"DINHEIRO"_s);
        t->CMBOPERACAOFI->lineEdit()->selectAll();
        QTest::keyClicks(t->CMBOPERACAOFI, digitado);
        deixar(t->CMBOPERACAOFI->lineEdit());
        QCOMPARE(t->CMBOPERACAOFI->currentText(), digitado);
        t->BtConcluir->click();
        t->OPTSIM->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(t->LBLMNRCHEQUE->text(), legenda);
        QCOMPARE(t->CMBCONTA->findText(u"CAIXA 01"_s), -1);
        if (t->CMBCONTA->findText(u"BB 9"_s) >= 0) {
            escolher(t->CMBCONTA, u"BB 9"_s);
            QCOMPARE(t->LBLFANTASIABANCO->text(), u"BANCO DO BRASIL"_s);
            t->TXTNRCHEQUE->setText(u"778"_s);
        }
        t->TxtVLDADO->setText(u"199,50"_s);
        deixar(t->TxtVLDADO);
        QCOMPARE(t->LblTroco->text(), u"0,00"_s);
        t->TxtTroco->setText(u"0,00"_s);
        deixar(t->TxtTroco);
        QCOMPARE(t->LBLVLPAGO->text(), u"199,50"_s);
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.textos(), mensagens);
        QCOMPARE(t->LBLPROCESSO, mensagens.isEmpty() ? u"INICIAR"_s : u"INCLUIR"_s);
        QCOMPARE(v(u"SELECT IFNULL(GROUP_CONCAT(CONCAT_WS('|', OPERACAO_FINANCEIRA, NR_CONTA, FANTASIA_BANCO)), "
                   "'nada') FROM FIN_DESPESA_DUPLICATA"_s),
                 duplicata);
    }

    // A payment form typed over a term picked before: the due date follows the form
    // typed once the box is left, not the term given up; a form the terms table does
    // not hold counts no days, as when picked.
    void formaDigitadaSobreAEscolhida()
    {
        auto t = abrir();
        marcarAna(*t);
        escolher(t->CMBTIPOOPERACAOFI, u"A PRAZO"_s);
        escolher(t->CMBFORMAOPERACAOFI, u"30 DIAS"_s);
        QCOMPARE(t->MSKVENCIMENTO->text(), u"10/07/2024"_s);
        QVERIFY(!t->MSKVENCIMENTO->isEnabled());
        t->CMBFORMAOPERACAOFI->lineEdit()->selectAll();
        QTest::keyClicks(t->CMBFORMAOPERACAOFI, u"ATRASADO"_s);
        // Typing alone decides nothing until the box is left.
        QCOMPARE(t->MSKVENCIMENTO->text(), u"10/07/2024"_s);
        deixar(t->CMBFORMAOPERACAOFI->lineEdit());
        QCOMPARE(t->MSKVENCIMENTO->text(), u"10/06/2024"_s);
        QVERIFY(t->MSKVENCIMENTO->isEnabled());
        t->CMBFORMAOPERACAOFI->lineEdit()->selectAll();
        QTest::keyClicks(t->CMBFORMAOPERACAOFI, u"07 DIAS"_s);
        QTest::keyClick(t->CMBFORMAOPERACAOFI, Qt::Key_Return);
        QCOMPARE(t->MSKVENCIMENTO->text(), u"17/06/2024"_s);
        QVERIFY(!t->MSKVENCIMENTO->isEnabled());
        t->CMBFORMAOPERACAOFI->lineEdit()->selectAll();
        QTest::keyClicks(t->CMBFORMAOPERACAOFI, u"35 DIAS"_s);
        deixar(t->CMBFORMAOPERACAOFI->lineEdit());
        QCOMPARE(t->MSKVENCIMENTO->text(), u"10/06/2024"_s);
        QVERIFY(!t->MSKVENCIMENTO->isEnabled());
        QCOMPARE(servicos().mensagens.textos(), QStringList());
    }

    // The receipt in the report window itself: one page, the window within the monitor
    // with its buttons in sight, nothing printed until "Imprimir", which prints the
    // receipt once on the chosen printer. A printer that fails there is recorded under
    // the receipt's tag, the payment saved before it kept.
    void reciboNaJanela_data()
    {
        QTest::addColumn<bool>("falha");
        QTest::newRow("imprime") << false;
        QTest::newRow("impressora falha") << true;
    }

    void reciboNaJanela()
    {
        QFETCH(bool, falha);
        const teste::MolduraDeDesktop desktop;
        teste::limparRegistroErros();
        saida_.falhar = falha;
        impressao::JanelaRelatorio::instalar(nullptr);
        impressao::DialogoImpressora::instalar(&dialogo_);
        dialogo_.resposta = impressao::Escolha{u"HP LaserJet 1020"_s, 1};
        struct {
            bool vista = false, cabe = false;
            int paginas = 0;
            size_t antes = 99;
            QString foraDeVista;
        } visto;
        servicos().navegador.aoAbrir([&](QDialog *d) {
            auto *janela = qobject_cast<impressao::TelaRelatorio *>(d);
            if (!janela)
                return int(QDialog::Rejected);
            visto.vista = QTest::qWaitForWindowExposed(janela);
            teste::retratar(*janela, u"comissao_recibo"_s);
            visto.paginas = janela->paginas();
            visto.cabe = QRect(0, 0, 1024, 768).contains(teste::naTela(janela));
            visto.foraDeVista = teste::botaoForaDeVista(janela);
            visto.antes = saida_.impressos.size();
            janela->BTIMPRIMIR->click();
            janela->BTSAIR->click();
            return janela->result();
        });
        auto t = abrir();
        pagarAnaEmDinheiro(*t);
        t->BtSalvar->click();
        impressao::JanelaRelatorio::instalar(&janela_);
        impressao::DialogoImpressora::instalar(nullptr);
        saida_.falhar = false;
        QVERIFY(visto.vista);
        QCOMPARE(visto.paginas, 1);
        QVERIFY(visto.cabe);
        QCOMPARE(visto.foraDeVista, QString());
        QCOMPARE(visto.antes, size_t(0));
        QCOMPARE(dialogo_.abertoEm.size(), 1);
        QCOMPARE(v(u"SELECT GROUP_CONCAT(SIT_COMISSAO ORDER BY ID_COMISSAO) FROM FIN_COMISSAO WHERE CRS = 71"_s),
                 u"L,L,L"_s);
        if (falha) {
            QVERIFY(servicos().encerramento.encerrada());
            const db::Resultado r = teste::registroErros();
            QCOMPARE(r.linhas(), 1);
            QCOMPARE(r[0].texto(u"COD_ERRO"), u"F-0246-00044"_s);
            QCOMPARE(r[0].texto(u"ERRO"), u"IMPRESSAO"_s);
            QCOMPARE(saida_.impressos.size(), size_t(0));
            return;
        }
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(saida_.impressos.size(), size_t(1));
        const QStringList linhas = teste::linhasImpressas(*saida_.impressos.front().escritor);
        const QString nr = v(u"SELECT MAX(NR_DESPESA) FROM FIN_DESPESA"_s);
        for (const QString &l : QStringList{u"EMPRESA DEMONSTRAÇÃO LTDA"_s, u"DESPESA NR.: "_s + nr,
                                            u"FUNCIONARIO: ANA VENDEDORA"_s, u"VALOR R$: 199,50"_s})
            QVERIFY2(linhas.contains(l), qPrintable(l + u" not in: "_s + linhas.join(u" / "_s)));
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
    }

    // A writer's database failure under "Salvar" is recorded under that writer's tag
    // and name, and the program ends with nothing of the payment written.
    void falhaNoEscritorRegistrada()
    {
        auto t = abrir();
        pagarAnaEmDinheiro(*t);
        const auto executar = [](const QString &sql) {
            db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            c.executar(sql);
        };
        teste::limparRegistroErros();
        executar(u"CREATE TRIGGER tst_falha_escritor BEFORE INSERT ON FIN_DESPESA_DUPLICATA FOR EACH ROW "
                 "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s);
        t->BtSalvar->click();
        executar(u"DROP TRIGGER tst_falha_escritor"_s);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"F-0246-00038"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"GRAVAR_FIN_DESPESA_DUPLICATA "_s);
        QCOMPARE(v(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"0"_s);
    }

    // A commission changed by its module after the list was read: "Salvar" tells the
    // new sum, writes nothing, closes nothing, and the screen keeps what was typed.
    void comissaoMudadaAntesDeSalvar()
    {
        auto t = abrir();
        marcarAna(*t);
        escolher(t->CMBOPERACAOFI, u"DINHEIRO"_s);
        t->BtConcluir->click();
        QCOMPARE(t->TxtVlDespesa->text(), u"199,50"_s);
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"UPDATE FIN_COMISSAO SET vTotComissao = 52.00 WHERE ID_COMISSAO = 2"_s);
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"AS COMISSÕES SELECIONADAS SOMAM AGORA 202,00 E NÃO 199,50. SELECIONE AS COMISSÕES "
                             "NOVAMENTE. NADA FOI GRAVADO."_s});
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        QCOMPARE(t->TxtVlDespesa->text(), u"199,50"_s);
        QCOMPARE(v(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"0"_s);
        QCOMPARE(v(u"SELECT GROUP_CONCAT(SIT_COMISSAO ORDER BY ID_COMISSAO) FROM FIN_COMISSAO WHERE CRS = 71"_s),
                 u"E,E,L"_s);
        QVERIFY(janela_.mostrados.empty());
    }

    // The validation tells one failure at a time, in its order, and writes nothing.
    void validacaoNaOrdem()
    {
        auto t = abrir();
        escolher(t->CMBSEL, u"COMISSAO"_s);
        escolher(t->CMBOPCAO, u"PAGAMENTO"_s);
        escolher(t->PAINEL->CMBRAZAOSOCIAL, u"ANA VENDEDORA"_s);
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.vistas().back().texto, u"FAVOR INFORMAR O VALOR DA DESPESA !"_s);
        QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇAO"_s);
        QCOMPARE(servicos().mensagens.vistas().back().icone, ui::Mensagens::Icone::Informacao);
        teste::clicarLinha(t->GridComissao, 1);
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"FAVOR INFORMAR O TIPO DE PAGAMENTO !"_s);
        escolher(t->CMBTIPOOPERACAOFI, u"A VISTA"_s);
        escolher(t->CMBFORMAOPERACAOFI, u"ATRASADO"_s);
        escolher(t->CMBOPERACAOFI, u"CHEQUE"_s);
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"FAVOR INFORMAR A DATA DO VENCIMENTO !"_s);
        t->MSKVENCIMENTO->setText(u"10/06/2024"_s);
        deixar(t->MSKVENCIMENTO);
        t->BtConcluir->click();
        t->OPTSIM->click();
        QCOMPARE(t->LBLMNRCHEQUE->text(), u"NR CHEQUE"_s);
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"FAVOR INFORMAR O VALOR DE PAGAMENTO !"_s);
        QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"_s);
        QCOMPARE(servicos().mensagens.vistas().back().icone, ui::Mensagens::Icone::Informacao);
        t->TxtVLDADO->setText(u"150,00"_s);
        deixar(t->TxtVLDADO);
        t->TxtTroco->setText(u"0,00"_s);
        deixar(t->TxtTroco);
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"FAVOR SELECIONAR A CONTA !"_s);
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"INSERT IGNORE INTO FIN_CTACC_CADASTRO (CONTA_CORRENTE, SIT_REG) VALUES ('BB 1', 'E')"_s);
        t->OPTNAO->click();
        t->OPTSIM->click();
        QVERIFY(!t->CMBOPERACAOFI->isEnabled());
        t->TxtVLDADO->setText(u"150,00"_s);
        deixar(t->TxtVLDADO);
        t->TxtTroco->setText(u"0,00"_s);
        deixar(t->TxtTroco);
        escolher(t->CMBCONTA, u"BB 1"_s);
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"FAVOR INFORMAR O NUMERO DO CHEQUE !"_s);
        QCOMPARE(v(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"0"_s);
        // With the cheque number and a payment date before the session's, the
        // automatic settlement is asked; No leaves the bill open.
        t->TXTNRCHEQUE->setText(u"000123"_s);
        t->MSKDATAPAGO->setText(u"05/06/2024"_s);
        servicos().mensagens.responder(ui::Mensagens::Resposta::Nao);
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 u"ATENÇAO !!!! DESEJA QUE SEJA EFETUADA A BAIXA AUTOMATICA NA CONTA CORRENTE ?"_s);
        QCOMPARE(v(u"SELECT CONCAT_WS('|', SIT_REG, SIT_TITULO, SIT_DUPLI, NR_CHQ, NR_CONTA) FROM "
                   "FIN_DESPESA_DUPLICATA"_s),
                 u"E|A|F|000123|BB 1"_s);
    }

    // A letter typed into the type list picks the type it starts and runs its choice.
    void tipoDeDespesaPelaTecla()
    {
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"INSERT IGNORE INTO FIN_CTACC_CADASTRO (CONTA_CORRENTE, SIT_REG) VALUES ('BB 2', 'E')"_s);
        auto t = abrir();
        escolher(t->CMBSEL, u"BANCARIA"_s);
        escolher(t->CMBOPCAO, u"BB 2"_s);
        QVERIFY(t->CmbTpDespesa->isEnabled());
        QCOMPARE(t->LBLTIPODESPESA->text(), QString());
        QTest::keyClick(t->CmbTpDespesa, Qt::Key_C);
        QCOMPARE(t->CmbTpDespesa->currentText(), u"COMISSAO"_s);
        QCOMPARE(t->LBLTIPODESPESA->text(), u"34"_s);
        QCOMPARE(t->LBLCCUSTO->text(), u"VENDA"_s);
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // "BANCARIA": an expense paid from the account chosen as the option; no commission
    // is closed and no receipt printed.
    void despesaBancaria()
    {
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"INSERT IGNORE INTO FIN_CTACC_CADASTRO (CONTA_CORRENTE, SIT_REG) VALUES ('BB 2', 'E')"_s);
        auto t = abrir();
        escolher(t->CMBSEL, u"BANCARIA"_s);
        escolher(t->CMBOPCAO, u"BB 2"_s);
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        QCOMPARE(t->CMBCONTA->currentText(), u"BB 2"_s);
        QVERIFY(!t->TxtVlDespesa->isReadOnly());
        escolher(t->PAINEL->CMBTIPORAZAO, u"FUNCIONARIO"_s);
        escolher(t->PAINEL->CMBRAZAOSOCIAL, u"BETO TECNICO"_s);
        t->TxtVlDespesa->setText(u"35,90"_s);
        escolher(t->CmbTpDespesa, u"COMISSAO"_s);
        QCOMPARE(t->LBLTIPODESPESA->text(), u"34"_s);
        QCOMPARE(t->LBLCCUSTO->text(), u"VENDA"_s);
        escolher(t->CMBTIPOOPERACAOFI, u"A VISTA"_s);
        escolher(t->CMBFORMAOPERACAOFI, u"ATRASADO"_s);
        escolher(t->CMBOPERACAOFI, u"DEBITO AUTOMATICO"_s);
        t->MSKVENCIMENTO->setText(u"10/06/2024"_s);
        t->TXTDOCUMENTO->setText(u"TARIFA"_s);
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(v(u"SELECT CONCAT_WS('|', RAZAO_SOCIAL, CRS, vDESPESA, DOCUMENTO, SIT_REG) FROM FIN_DESPESA"_s),
                 u"BETO TECNICO|72|35.90|TARIFA|E"_s);
        QCOMPARE(v(u"SELECT CONCAT_WS('|', SIT_REG, SIT_TITULO, SIT_DUPLI, vPAGO) FROM FIN_DESPESA_DUPLICATA"_s),
                 u"F|F|F|35.90"_s);
        QCOMPARE(v(u"SELECT COUNT(*) FROM FIN_COMISSAO WHERE SIT_COMISSAO = 'L'"_s), u"1"_s);
        QVERIFY(janela_.mostrados.empty());
    }

    // A value pasted into the expense box (the keys let only digits and a comma
    // through): a text that holds no amount is refused as a missing value, not
    // saved as 0,00; a third decimal is rounded to the cent.
    void valorColadoNaDespesa_data()
    {
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("letras") << u"ABC"_s << u"FAVOR INFORMAR O VALOR DA DESPESA !"_s << u"0|"_s;
        QTest::newRow("sinal sem numero") << u"R$"_s << u"FAVOR INFORMAR O VALOR DA DESPESA !"_s << u"0|"_s;
        QTest::newRow("terceira casa") << u"35,905"_s << QString() << u"1|35.91"_s;
        QTest::newRow("milhar") << u"1.234,5"_s << QString() << u"1|1234.50"_s;
        // A pasted minus sign: an expense is never negative (the keys let no sign in).
        QTest::newRow("negativo") << u"-35,00"_s << u"FAVOR INFORMAR O VALOR DA DESPESA !"_s << u"0|"_s;
    }
    void valorColadoNaDespesa()
    {
        QFETCH(QString, colado);
        QFETCH(QString, mensagem);
        QFETCH(QString, gravado);
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"INSERT IGNORE INTO FIN_CTACC_CADASTRO (CONTA_CORRENTE, SIT_REG) VALUES ('BB 2', 'E')"_s);
        auto t = abrir();
        escolher(t->CMBSEL, u"BANCARIA"_s);
        escolher(t->CMBOPCAO, u"BB 2"_s);
        escolher(t->PAINEL->CMBTIPORAZAO, u"FUNCIONARIO"_s);
        escolher(t->PAINEL->CMBRAZAOSOCIAL, u"BETO TECNICO"_s);
        t->TxtVlDespesa->setFocus();
        t->TxtVlDespesa->insert(colado);
        QCOMPARE(t->TxtVlDespesa->text(), colado);
        escolher(t->CmbTpDespesa, u"COMISSAO"_s);
        escolher(t->CMBTIPOOPERACAOFI, u"A VISTA"_s);
        escolher(t->CMBFORMAOPERACAOFI, u"ATRASADO"_s);
        escolher(t->CMBOPERACAOFI, u"DEBITO AUTOMATICO"_s);
        t->MSKVENCIMENTO->setText(u"10/06/2024"_s);
        servicos().mensagens.limpar();
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(v(u"SELECT CONCAT(COUNT(*), '|', COALESCE(MAX(vDESPESA), '')) FROM FIN_DESPESA"_s), gravado);
    }

    // An amount handed pasted into its box (the keys let only digits and a comma
    // through): a text that holds no amount is refused at the save as a missing
    // payment, not worked out as if nothing had been handed and paid as 0,00.
    void valorDadoColado_data()
    {
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("devolvido");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("letras") << u"ABC"_s << QString() << u"FAVOR INFORMAR O VALOR DE PAGAMENTO !"_s << u"0|"_s;
        QTest::newRow("sinal sem numero") << u"R$"_s << QString() << u"FAVOR INFORMAR O VALOR DE PAGAMENTO !"_s
                                          << u"0|"_s;
        QTest::newRow("valor") << u"200,00"_s << u"0,50"_s << QString() << u"1|199.50"_s;
        // A pasted minus sign: nothing handed is negative.
        QTest::newRow("negativo") << u"-200,00"_s << QString() << u"FAVOR INFORMAR O VALOR DE PAGAMENTO !"_s << u"0|"_s;
        // The change box takes every key: a change that holds no amount, or a
        // negative one, would count as less change given and raise what is paid.
        QTest::newRow("troco sem valor") << u"200,00"_s << u"ABC"_s << u"FAVOR INFORMAR O VALOR DE PAGAMENTO !"_s
                                         << u"0|"_s;
        QTest::newRow("troco negativo") << u"200,00"_s << u"-0,50"_s << u"FAVOR INFORMAR O VALOR DE PAGAMENTO !"_s
                                        << u"0|"_s;
        QTest::newRow("troco vazio") << u"200,00"_s << QString() << QString() << u"1|200.00"_s;
    }
    void valorDadoColado()
    {
        QFETCH(QString, colado);
        QFETCH(QString, devolvido);
        QFETCH(QString, mensagem);
        QFETCH(QString, gravado);
        // A limit that lets the whole expense go short: only the pasted text stops the save.
        teste::BancoTeste::atual().executarScript(u"arventis"_s,
                                                  u"UPDATE ARVENTIS_PARAMETROS SET TROCOMAXIMO = 1000"_s);
        auto t = abrir();
        marcarAna(*t);
        escolher(t->CMBOPERACAOFI, u"DINHEIRO"_s);
        t->BtConcluir->click();
        t->OPTSIM->click();
        escolher(t->CMBCONTA, u"CAIXA 01"_s);
        t->TxtVLDADO->setFocus();
        t->TxtVLDADO->clear();
        t->TxtVLDADO->insert(colado);
        QCOMPARE(t->TxtVLDADO->text(), colado);
        deixar(t->TxtVLDADO);
        t->TxtTroco->setText(devolvido);
        deixar(t->TxtTroco);
        servicos().mensagens.limpar();
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(v(u"SELECT CONCAT(COUNT(*), '|', COALESCE(MAX(vPAGO), '')) FROM FIN_DESPESA"_s), gravado);
    }

    // A shortfall above the limit is refused and the amount paid not shown.
    void trocoAlemDoLimite()
    {
        auto t = abrir();
        marcarAna(*t);
        escolher(t->CMBOPERACAOFI, u"DINHEIRO"_s);
        t->BtConcluir->click();
        t->OPTSIM->click();
        t->TxtVLDADO->setText(u"200,00"_s);
        deixar(t->TxtVLDADO);
        t->TxtTroco->setText(u"0,60"_s);
        deixar(t->TxtTroco);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"O Valor Pago não poderá ser Menor do que o \r"
                                                     "Limite Estipulado no Troco Máximo. Favor Consultar o Gerente!"_s);
        QVERIFY(t->LBLVLPAGO->text().isEmpty());
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"FAVOR INFORMAR O VALOR DE PAGAMENTO !"_s);
        QCOMPARE(v(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"0"_s);
    }

    // The amount paid holds for the amount handed and the change it was worked out
    // for: another amount handed, or a change refused at the limit, asks for it again,
    // and the save stores no amount of an earlier pair (199,50 on 150,00 handed would
    // be 50,00 short, far past the 0,05 limit).
    void pagoDeOutroDado_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("pedeDeNovo");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("dado menor") << u"TxtVLDADO"_s << u"150,00"_s << true << u"0|"_s;
        QTest::newRow("dado esvaziado") << u"TxtVLDADO"_s << QString() << true << u"0|"_s;
        QTest::newRow("troco recusado") << u"TxtTroco"_s << u"0,60"_s << true << u"0|"_s;
        QTest::newRow("dado igual") << u"TxtVLDADO"_s << u"200,00"_s << false << u"1|199.50"_s;
        QTest::newRow("troco aceito") << u"TxtTroco"_s << u"0,52"_s << false << u"1|199.48"_s;
    }
    void pagoDeOutroDado()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, texto);
        QFETCH(bool, pedeDeNovo);
        auto t = abrir();
        marcarAna(*t);
        escolher(t->CMBOPERACAOFI, u"DINHEIRO"_s);
        t->BtConcluir->click();
        t->OPTSIM->click();
        escolher(t->CMBCONTA, u"CAIXA 01"_s);
        t->TxtVLDADO->setText(u"200,00"_s);
        deixar(t->TxtVLDADO);
        t->TxtTroco->setText(u"0,50"_s);
        deixar(t->TxtTroco);
        QCOMPARE(t->LBLVLPAGO->text(), u"199,50"_s);
        QLineEdit *c = caixa == u"TxtTroco" ? t->TxtTroco : t->TxtVLDADO;
        c->setText(texto);
        deixar(c);
        QCOMPARE(t->LBLVLPAGO->text().isEmpty(), pedeDeNovo);
        servicos().mensagens.limpar();
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.textos(),
                 pedeDeNovo ? QStringList{u"FAVOR INFORMAR O VALOR DE PAGAMENTO !"_s} : QStringList());
        QTEST(v(u"SELECT CONCAT(COUNT(*), '|', COALESCE(MAX(vPAGO), '')) FROM FIN_DESPESA"_s), "gravado");
    }

    // The amount handed over takes digits and the comma only; the change given
    // back takes its keys as typed.
    void teclasDoPagamento_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("valor dado") << "TxtVLDADO" << "51";
        QTest::newRow("troco devolvido") << "TxtTroco" << "5.1-";
    }
    void teclasDoPagamento()
    {
        QFETCH(QString, caixa);
        auto t = abrir();
        marcarAna(*t);
        escolher(t->CMBOPERACAOFI, u"DINHEIRO"_s);
        t->BtConcluir->click();
        t->OPTSIM->click();
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c && c->isVisible() && c->isEnabled());
        c->clear();
        QTest::keyClicks(c, u"5.1-"_s);
        QTEST(c->text(), "esperado");
    }

    // "AJUDA" shows the help beside the screen, without waiting for it, handing it
    // nothing of the screen (it gets the last title handed over), and keeps the
    // mode: a save after it still inserts, paid later by invoice.
    void ajudaESalvarInclui()
    {
        QStringList abertas;
        ui::definirAbridorAjuda(
            [&abertas](const db::Sessao &, const QString &t, QWidget *) { abertas << u"modal "_s + t; },
            [&abertas](const db::Sessao &, const QString &t, QWidget *) { abertas << u"beside "_s + t; });
        const auto restaurar = qScopeGuard([] { ui::definirAbridorAjuda({}); });
        auto t = abrir();
        marcarAna(*t);
        escolher(t->CMBOPERACAOFI, u"DEBITO AUTOMATICO"_s);
        t->BtConcluir->click();
        QVERIFY(t->OPTNAO->isChecked());
        QVERIFY(t->BTAJUDA->isEnabled());
        ui::TituloEntregue::registrar(u"CONTAS A PAGAR"_s);
        t->BTAJUDA->click();
        QCOMPARE(abertas, QStringList{u"beside CONTAS A PAGAR"_s});
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        t->BtSalvar->click();
        QCOMPARE(v(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"1"_s);
        QCOMPARE(v(u"SELECT CONCAT_WS('|', SIT_REG, SIT_TITULO, SIT_DUPLI, SPS) FROM FIN_DESPESA"_s), u"E|A|E|730"_s);
        QCOMPARE(v(u"SELECT CONCAT_WS('|', SIT_REG, SIT_TITULO, SIT_DUPLI) FROM FIN_DESPESA_DUPLICATA"_s),
                 u"F|F|F"_s);
        // The bill the automatic debit settles carries its payment date (the due
        // date, which the payment date follows) and its whole value paid, though no
        // amount was handed over on the screen; the expense itself stays unpaid.
        QCOMPARE(v(u"SELECT CONCAT_WS('|', DT_PAGO, vDUPLICATA, vPAGO) FROM FIN_DESPESA_DUPLICATA"_s),
                 u"2024-06-10|199.50|199.50"_s);
        QCOMPARE(v(u"SELECT COUNT(*) FROM FIN_DESPESA WHERE vPAGO IS NULL"_s), u"1"_s);
        QCOMPARE(janela_.mostrados.size(), size_t(1));
    }

    // The cash desk asks for the cashier and an open session only when it is chosen.
    void caixaDaMesa_data()
    {
        QTest::addColumn<bool>("aberto");
        QTest::newRow("caixa fechado") << false;
        QTest::newRow("caixa aberto") << true;
    }
    void caixaDaMesa()
    {
        QFETCH(bool, aberto);
        if (aberto)
            teste::BancoTeste::atual().executarScript(
                u"arventis"_s, u"INSERT INTO FIN_CTACXA_SALDO (NR_OPCXA, CONTA_INTERNA, NOME_OPERADOR, SALDO_ATUAL, "
                               "DT_MOVE, SIT_CXA, SIT_REG) VALUES (3701, 'CAIXA 01', 'DEMO', 0, '2024-06-10', 'A', "
                               "'E')"_s);
        auto t = abrir();
        marcarAna(*t);
        escolher(t->CMBOPERACAOFI, u"DH/CH/MOEDA"_s);
        t->BtConcluir->click();
        QVERIFY(autorizador_.perfis.isEmpty());
        t->OPTSIM->click();
        QCOMPARE(autorizador_.perfis, QStringList{u"CAIXA"_s});
        if (!aberto) {
            QCOMPARE(servicos().mensagens.ultimoTexto(), u"CAIXA FECHADO FAVOR PROVIDENCIAR A ABERTURA"_s);
            t->LBLVLPAGO->setText(u"199,50"_s);
            t->BtSalvar->click();
            QCOMPARE(v(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"0"_s);
            return;
        }
        QCOMPARE(t->CMBCONTA->currentText(), u"CAIXA 01"_s);
        QCOMPARE(t->LBLNROP->text(), u"3701"_s);
        QCOMPARE(t->LBLFANTASIABANCO->text(), u"DEMO"_s);
        t->TxtVLDADO->setText(u"199,50"_s);
        deixar(t->TxtVLDADO);
        t->TxtTroco->setText(u"0,00"_s);
        deixar(t->TxtTroco);
        t->BtSalvar->click();
        QCOMPARE(v(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"1"_s);
        auto *direto = qobject_cast<FINANCEIRO_FRMPAGAMENTO_DIRETO *>(servicos().navegador.ultima());
        QVERIFY(direto);
        QCOMPARE(direto->windowTitle(), u"PAGAMENTO DIRETO CONTAS A PAGAR"_s);
        QCOMPARE(direto->valor(u"LBLCAIXA"_s)->text(), u"CAIXA 01"_s);
        QCOMPARE(direto->valor(u"LBLNROP"_s)->text(), u"3701"_s);
        QCOMPARE(direto->valor(u"LBLCONTROLE"_s)->text(), v(u"SELECT MAX(NR_DESPESA) FROM FIN_DESPESA"_s));
        QCOMPARE(direto->valor(u"LBLVLMOEDA"_s)->text(), u"199,50"_s);
        direto->close();
    }

    // An expense is shown from its bill for alteration; a paid one is refused.
    void despesaPeloBoleto()
    {
        // One open expense of Ana's first commission left to the settlement, one paid expense.
        comissao::PedidoPagamento p;
        p.tipoLista = u"COMISSAO"_s;
        p.razaoSocial = u"ANA VENDEDORA"_s;
        p.tipoRS = p.especie = u"FUNCIONARIO"_s;
        p.CRS = 71;
        p.emissao = p.vencimento = sessao_.data;
        p.valor = *texto::Dinheiro::doBrasil(u"150,00");
        p.TPD = 34;
        p.CCC = p.CGD = 1;
        p.tipoOpfi = u"A VISTA"_s;
        p.formaOpfi = u"ATRASADO"_s;
        p.operacaoFinanceira = p.meio = u"FATURA"_s;
        p.moedaPadrao = u"REAL"_s;
        p.comissoes = {1};
        QVERIFY(!comissao::gravarPagamento(p, sessao_).aviso);
        auto t = abrir();
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"UPDATE FIN_DESPESA_DUPLICATA SET OPERACAO_FINANCEIRA = 'BOLETO BANCARIO', PG_BOLETO = "
                           "'SIM';"
                           "INSERT INTO FIN_DESPESA (NR_DESPESA, RAZAO_SOCIAL, ESPECIE_RS, CRS, vDESPESA, SIT_DUPLI, "
                           "SIT_TITULO, SIT_REG) VALUES (9900, 'PAGA LTDA', 'CONSUMO', 5, 10.00, 'F', 'A', 'E');"
                           "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, RAZAO_SOCIAL, vDUPLICATA, "
                           "DT_VCTO, OPERACAO_FINANCEIRA, SIT_TITULO, SIT_REG) VALUES (9900, 9900, 'PAGA LTDA', 10.00, "
                           "'2024-07-01', 'BOLETO BANCARIO', 'A', 'E');"
                           "INSERT INTO FIN_DESPESA_RELDEBITO (NR_DUPLICATA, NR_DESPESA) VALUES (9900, 9900);"_s);
        escolher(t->CMBSEL, u"BOLETOS"_s);
        escolher(t->CMBOPCAO, u"TODOS"_s);
        QCOMPARE(t->GridComissao->linhasDados(), 2);
        QCOMPARE(t->GridComissao->texto(2, 0), u"9900"_s);
        teste::clicarLinha(t->GridComissao, 2);
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 u"ESTA DESPESA NÃO PODE SER ALTERADA ,POIS JA FOI EFETUADO O PAGAMENTO DA MESMA,FAVOR EXCLUIR O "
                 "PAGAMENTO E DEPOIS EXCLUIR A DESPESA"_s);
        QVERIFY(t->TXTNR_DESPESA->text().isEmpty());
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);

        teste::clicarLinha(t->GridComissao, 1);
        QCOMPARE(t->LBLPROCESSO, u"ALTERAR"_s);
        QCOMPARE(t->FRAOPCAO->title(), u"ALTERANDO A  DESPESA"_s);
        QCOMPARE(t->TxtVlDespesa->text(), u"150,00"_s);
        QCOMPARE(t->CmbTpDespesa->currentText(), u"COMISSAO"_s);
        QCOMPARE(t->LBLCCUSTO->text(), u"VENDA"_s);
        // The bill's value, type, form, means and due date stay as stored.
        for (QWidget *w : {static_cast<QWidget *>(t->TxtVlDespesa), static_cast<QWidget *>(t->CMBTIPOOPERACAOFI),
                           static_cast<QWidget *>(t->CMBFORMAOPERACAOFI), static_cast<QWidget *>(t->CMBOPERACAOFI),
                           static_cast<QWidget *>(t->MSKVENCIMENTO)})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(t->MSKVENCIMENTO->isVisibleTo(t.get()));
        t->TXTOBS->setText(u"ALTERADA"_s);
        t->BtSalvar->click();
        QCOMPARE(v(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"2"_s);
        QCOMPARE(v(u"SELECT observacao FROM FIN_DESPESA WHERE NR_DESPESA <> 9900"_s), u"ALTERADA"_s);
    }

    // The party-type word an expense opened from its bill shows, by the party kind it stores.
    void tipoDaParteDoBoleto_data()
    {
        QTest::addColumn<QString>("especie");
        QTest::addColumn<QString>("tipo");
        QTest::newRow("kind outside the list") << u"SOCIO"_s << u"SOCIO"_s;
        QTest::newRow("consumption") << u"CONSUMO"_s << u"FORNECEDOR"_s;
        QTest::newRow("user") << u"USUARIO"_s << u"CLIENTE"_s;
        QTest::newRow("bank") << u"BANCO"_s << u"BANCO"_s;
    }

    void tipoDaParteDoBoleto()
    {
        QFETCH(QString, especie);
        QFETCH(QString, tipo);
        auto t = abrir();
        // The word of a party handled before must not stay behind.
        t->PAINEL->mostrarParte(u"FUNCIONARIO"_s, u"ANA VENDEDORA"_s);
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"INSERT INTO FIN_DESPESA (NR_DESPESA, RAZAO_SOCIAL, ESPECIE_RS, CRS, vDESPESA, SIT_DUPLI, "
                           "SIT_TITULO, SIT_REG) VALUES (9901, 'PARTE LTDA', '%1', 5, 10.00, 'A', 'A', 'E');"
                           "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, RAZAO_SOCIAL, vDUPLICATA, "
                           "DT_VCTO, OPERACAO_FINANCEIRA, SIT_TITULO, SIT_REG) VALUES (9901, 9901, 'PARTE LTDA', 10.00, "
                           "'2024-07-01', 'BOLETO BANCARIO', 'A', 'E');"
                           "INSERT INTO FIN_DESPESA_RELDEBITO (NR_DUPLICATA, NR_DESPESA) VALUES (9901, 9901);"_s.arg(especie));
        escolher(t->CMBSEL, u"BOLETOS"_s);
        escolher(t->CMBOPCAO, u"TODOS"_s);
        QCOMPARE(t->GridComissao->linhasDados(), 1);
        teste::clicarLinha(t->GridComissao, 1);
        QCOMPARE(t->LBLPROCESSO, u"ALTERAR"_s);
        QCOMPARE(t->PAINEL->LBLTIPORAZAO->text(), tipo);
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), u"PARTE LTDA"_s);
    }

private:
    std::unique_ptr<Tela> abrir()
    {
        auto t = std::make_unique<Tela>(sessao_, u"REAL"_s);
        t->iniciar();
        t->show();
        return t;
    }

    // Ana's two commissions concluded and paid now in cash from "CAIXA 01": 200,00
    // handed, 0,50 given back; ready to save.
    void pagarAnaEmDinheiro(Tela &t)
    {
        marcarAna(t);
        escolher(t.CMBOPERACAOFI, u"DINHEIRO"_s);
        t.BtConcluir->click();
        t.OPTSIM->click();
        escolher(t.CMBCONTA, u"CAIXA 01"_s);
        t.TxtVLDADO->setText(u"200,00"_s);
        deixar(t.TxtVLDADO);
        t.TxtTroco->setText(u"0,50"_s);
        deixar(t.TxtTroco);
    }

    // Ana's commissions marked, the payment stated as paid at sight, overdue, due today.
    void marcarAna(Tela &t, const QList<int> &linhas = {1, 2})
    {
        escolher(t.CMBSEL, u"COMISSAO"_s);
        escolher(t.CMBOPCAO, u"PAGAMENTO"_s);
        escolher(t.PAINEL->CMBRAZAOSOCIAL, u"ANA VENDEDORA"_s);
        for (int l : linhas)
            teste::clicarLinha(t.GridComissao, l);
        escolher(t.CMBTIPOOPERACAOFI, u"A VISTA"_s);
        escolher(t.CMBFORMAOPERACAOFI, u"ATRASADO"_s);
        t.MSKVENCIMENTO->setText(u"10/06/2024"_s);
        deixar(t.MSKVENCIMENTO);
    }

    db::Sessao sessao_;
    AutorizadorTeste autorizador_;
    teste::JanelaGravadora janela_;
    teste::SaidaGravadora saida_;
    teste::DialogoImpressoraRoteirizado dialogo_;
    teste::ImpressorasFixas impressoras_{{u"HP LaserJet 1020"_s}};
};

ARV_TEST_MAIN(tst_FinanceiroFrmComissaoVdaServ)
#include "tst_financeiro_frmcomissaovdaserv.moc"
