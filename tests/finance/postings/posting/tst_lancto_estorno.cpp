// The posting screen's maintenance reversals, driven through the widgets: a settled
// invoice and an open revenue are looked up by number, reversed with reason and
// justification, and leave the rows, the balances and the reversal register as they
// must; every refusal writes nothing.
#include "lancto_fixture.h"
#include "registro_teste.h"

#include "../../ledger/fixture_lancamentos.h"

#include "finance/ledger/antigo.h"
#include "finance/ledger/cadeia_baixa.h"
#include "finance/ledger/estorno.h"
#include "finance/ledger/motor.h"

#include "core/text/datas.h"

#include <QCheckBox>

using namespace lancto_teste;
using teste::Servicos;
namespace tl = arv::teste::lancamentos;

namespace {

const QStringList kTabelas{QStringLiteral("FIN_CTACXA"), QStringLiteral("FIN_RECEITA_RELCREDITO"),
                           QStringLiteral("FIN_RECEITA_RELFAT"), QStringLiteral("FIN_RECEITA_RELDADOS"),
                           QStringLiteral("FIN_RECEITA_FATURAMENTOMES"), QStringLiteral("SIS_REG_ESTORNO"),
                           QStringLiteral("SIS_REG_ESTORNO_DETALHE")};

const QString kSucesso = QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!");

QString saldoCaixa()
{
    return tl::lista(QStringLiteral("SELECT SALDO_ATUAL, DINHEIRO FROM FIN_CTACXA_SALDO "
                                    "WHERE CONTA_INTERNA = 'CX01' AND SIT_CXA = 'A'"));
}

// What the account holds by its movements.
QString saldoConta(int cCTA)
{
    return tl::um(QStringLiteral("SELECT COALESCE(SUM(COALESCE(vDEPO, 0) - COALESCE(vSAQUE, 0)), 0) FROM FIN_CONTA_MOVE "
                                 "WHERE cCTA = ?"),
                  {cCTA});
}

// A receivable of the client of the screen's fixture, in the older layout (credit
// link and kind of money per invoice), of `valor` in two instalments; received now
// in cash into the open cash box when `recebida`.
Conclusao receitaAntiga(const char *valor, bool recebida)
{
    Lancamento l = tl::receita(valor, 2);
    l.IDtRS = 1;
    l.CRS = 1602;
    l.razaoSocial = QStringLiteral("CLIENTE UNICO LTDA");
    l.IDtRecDesp = 99;
    l.dataLancamento = QDate(2024, 3, 1);
    l.vencimento = QDate(2024, 3, 10);
    if (recebida) {
        l.pagarAgora = true;
        l.pagamento = l.vencimento;
    }
    PagamentoAntigo p;
    p.meio = QStringLiteral("DINHEIRO");
    p.contaInterna = QStringLiteral("CX01");
    p.NR_OPCXA = 1;
    db::Sessao s = tl::sessao();
    s.data = QDate(2024, 3, 1);
    const Conclusao c = BtSalvar_Click(l, QStringLiteral("COBRANCA"), p, s);
    if (!c.gravada)
        qFatal("older receivable not written");
    return c;
}

// The user's road to a stored document: the maintenance action, its number and Enter.
std::unique_ptr<Tela> procurar(const QString &acaoTexto, qint64 numero)
{
    auto t = abrir(AberturaLancamento::manutencao(LadoLancamento::Receita, QStringLiteral("ESTORNAR")));
    acao(*t, acaoTexto);
    t->TXTNUMERO->setFocus();
    digitar(t->TXTNUMERO, QString::number(numero));
    QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
    return t;
}

// Reason, justification and consent, then the reversal button.
void estornar(Tela &t, const QString &motivo, const QString &justificativa)
{
    t.TABGERAL->setCurrentIndex(4);
    escolher(t.CMBJUSTIFICATIVA, motivo);
    t.TXTJUSTIFICATIVA->setText(justificativa);
    t.CHKESTORNO->setChecked(true);
    QVERIFY(t.BTESTORNAR->isVisible());
    t.BTESTORNAR->click();
}

} // namespace

class tst_LanctoEstorno : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        carregarFixture();
        tl::carregarReferencias();
    }

    void init()
    {
        tl::limparEscritas();
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis"), kTabelas);
        tl::rodar(QStringLiteral("DELETE FROM FIN_CTACXA_SALDO;"
                                 "INSERT INTO FIN_CTACXA_SALDO (NR_OPCXA, CONTA_INTERNA, SALDO_ATUAL, DINHEIRO, CHEQUE, "
                                 "CARTAO, VALE, SIT_CXA, SIT_REG) VALUES (1, 'CX01', 50.00, 50.00, 0, 0, 0, 'A', 'E')"));
        Servicos::atual().limpar();
    }

    // A received invoice from its look-up to its reversal: the reversal page and its
    // consent, each missing piece refused, a "No" that writes nothing, then the
    // invoice with its cash row and credit link gone and the cash box back to the cent.
    void faturaRecebidaEstornadaPelaTela()
    {
        const Conclusao r = receitaAntiga("100,01", true);
        QCOMPARE(saldoCaixa(), QStringLiteral("150.01|150.01"));
        const qint32 primeira = r.titulos[0].numero;
        const qint32 segunda = r.titulos[1].numero;

        auto t = procurar(QStringLiteral("ESTORNAR BAIXA DE FATURA"), primeira);
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->LBLNR_FATURA, QString::number(primeira));
        QCOMPARE(abasVisiveis(*t), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                                QStringLiteral("4"), QStringLiteral("5")}));
        QCOMPARE(t->LBLRAZAO_SOCIAL_SEL->text(), QStringLiteral("CLIENTE UNICO LTDA"));
        QCOMPARE(t->TXTvValor->text(), QStringLiteral("100,01"));
        QCOMPARE(t->LBLTIPODEESTORNO->text(),
                 QStringLiteral("ESTORNAR BAIXA DE FATURA - NR.FATURA ") + QString::number(primeira));
        QCOMPARE(t->CMBJUSTIFICATIVA->count(), 3);
        QVERIFY(t->CMBJUSTIFICATIVA->findText(QStringLiteral("RECEITA LANCADA EM DUPLICIDADE")) < 0);
        // Consent offers the button; taking it back hides it again.
        t->TABGERAL->setCurrentIndex(4);
        retratar(*t, QStringLiteral("estorno_01_fatura"));
        QVERIFY(!t->BTESTORNAR->isVisible());
        t->CHKESTORNO->setChecked(true);
        QVERIFY(t->BTESTORNAR->isVisible());
        t->CHKESTORNO->setChecked(false);
        QVERIFY(!t->BTESTORNAR->isVisible());

        const QStringList antes = tl::contagens();
        // No reason, then no justification: told, nothing written.
        t->CHKESTORNO->setChecked(true);
        t->BTESTORNAR->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("Informação Obrigatoria Ausente !! Motivo do Estorno !! não Foi Informado * Informação "
                                "Obrigatorio!,Por Favor Informe a Informação Solicitada"));
        escolher(t->CMBJUSTIFICATIVA, QStringLiteral("FATURA RECEBIDA EM DUPLICIDADE"));
        QCOMPARE(t->LBLCES, QStringLiteral("9673"));
        t->TXTJUSTIFICATIVA->clear();
        t->BTESTORNAR->click();
        QVERIFY(Servicos::atual().mensagens.ultimoTexto().startsWith(
            QStringLiteral("Informação Obrigatoria Ausente !! Justificativa do Estorno !!")));
        // As in the other reversals only an empty box is refused: blanks reach the question.
        t->TXTJUSTIFICATIVA->setText(QStringLiteral("   "));
        Servicos::atual().mensagens.limpar();
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Nao);
        t->BTESTORNAR->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{QStringLiteral("CONFIRMA O ESTORNO DESTA FATURA ?")});
        // The question, answered No: nothing written, the invoice still shown.
        t->TXTJUSTIFICATIVA->setText(QStringLiteral(" RECEBIDA DUAS VEZES"));
        Servicos::atual().mensagens.limpar();
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Nao);
        t->BTESTORNAR->click();
        QCOMPARE(Servicos::atual().mensagens.vistas().size(), size_t(1));
        QCOMPARE(Servicos::atual().mensagens.vistas()[0].texto, QStringLiteral("CONFIRMA O ESTORNO DESTA FATURA ?"));
        QCOMPARE(Servicos::atual().mensagens.vistas()[0].titulo, QStringLiteral("Atenção"));
        QCOMPARE(Servicos::atual().mensagens.vistas()[0].botoes, ui::Mensagens::Botoes::SimNao);
        QCOMPARE(tl::contagens(), antes);
        QCOMPARE(tl::contar(QStringLiteral("SIS_REG_ESTORNO")), 0);
        QCOMPARE(saldoCaixa(), QStringLiteral("150.01|150.01"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));

        // Yes: reversed, told, and the screen starts again in its mode.
        Servicos::atual().mensagens.limpar();
        t->BTESTORNAR->click();
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 (QStringList{QStringLiteral("CONFIRMA O ESTORNO DESTA FATURA ?"), kSucesso}));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->LBLOUTROFORM, QStringLiteral("CMER-RECEITA-ESTORNAR"));
        QVERIFY(!t->CHKESTORNO->isChecked() && t->TXTJUSTIFICATIVA->text().isEmpty() && t->LBLCES.isEmpty());
        QVERIFY(!t->BTESTORNAR->isVisible());

        // The first invoice is gone with what its collection left; the second stays whole.
        QCOMPARE(tl::lista(QStringLiteral("SELECT NR_FATURA, vFATURA, SPS FROM FIN_RECEITA_FATURA ORDER BY NR_FATURA")),
                 QStringLiteral("%1|50.00|940").arg(segunda));
        QCOMPARE(tl::lista(QStringLiteral("SELECT NR_FATURA FROM FIN_RECEITA_RELCREDITO")), QString::number(segunda));
        QCOMPARE(tl::lista(QStringLiteral("SELECT NR_FATURA, vDEPO FROM FIN_CTACXA")),
                 QStringLiteral("%1|50.00").arg(segunda));
        QCOMPARE(saldoCaixa(), QStringLiteral("100.00|100.00"));
        QCOMPARE(tl::lista(QStringLiteral("SELECT NR_RECEITA, SIT_TITULO, SIT_REG FROM FIN_RECEITA")),
                 QStringLiteral("%1|E|E").arg(r.numero));
        QCOMPARE(tl::lista(QStringLiteral("SELECT PSE, CTRL, NR_CTRL, CES, JUSTIFICATIVA, CUS, DT_EM, SIT_REG "
                                          "FROM SIS_REG_ESTORNO")),
                 QStringLiteral("9671|NR FATURA|%1|9673| RECEBIDA DUAS VEZES|1|2024-03-10|E").arg(primeira));
        QCOMPARE(tl::lista(QStringLiteral("SELECT TABELA FROM SIS_REG_ESTORNO_DETALHE ORDER BY TABELA")),
                 QStringLiteral("FIN_CTACXA;FIN_CTACXA_SALDO;FIN_RECEITA;FIN_RECEITA_FATURA;FIN_RECEITA_RELCREDITO"));

        // The same number again: it is no longer there.
        acao(*t, QStringLiteral("ESTORNAR BAIXA DE FATURA"));
        digitar(t->TXTNUMERO, QString::number(primeira));
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("O Nr.Fatura Informado Não Foi Localizado ,Por Favor Verifique se o Numero Digitado "
                                "Esta Correto "));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QVERIFY(!Servicos::atual().encerramento.encerrada());
    }

    // A failure in the collection half of an invoice reversal (the cash rows its kind
    // of money chose) is recorded under that half's own tag and name, one in the
    // invoice's own deletes under the reversal's; nothing of the reversal stays.
    void falhaDoEstornoRegistrada_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("nome");
        QTest::newRow("caixa da cobrança") << "FIN_CTACXA" << "F-0433-00026" << "ESTORNAR_COBRANCA";
        QTest::newRow("a própria fatura") << "FIN_RECEITA_FATURA" << "F-0433-00025" << "ESTORNAR_FATURA";
    }
    void falhaDoEstornoRegistrada()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, tag);
        QFETCH(QString, nome);
        const Conclusao r = receitaAntiga("100,01", true);
        auto t = procurar(QStringLiteral("ESTORNAR BAIXA DE FATURA"), r.titulos[0].numero);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        const QStringList antes = tl::contagens();
        teste::limparRegistroErros();
        {
            const teste::FalhaNaTabela falha(QStringLiteral("arventis"), tabela, QStringLiteral("DELETE"));
            estornar(*t, QStringLiteral("FATURA RECEBIDA EM DUPLICIDADE"), QStringLiteral("DUAS VEZES"));
        }
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado erros = teste::registroErros();
        QCOMPARE(erros.linhas(), 1);
        QCOMPARE(erros.primeira().texto(u"COD_ERRO"), tag);
        QCOMPARE(erros.primeira().texto(u"ERRO"), nome);
        QCOMPARE(tl::contagens(), antes);
        QCOMPARE(tl::contar(QStringLiteral("SIS_REG_ESTORNO")), 0);
        QCOMPARE(saldoCaixa(), QStringLiteral("150.01|150.01"));
        Servicos::atual().limpar();
    }

    // An invoice received into a bank account through the settlement chain: its
    // deposit, movement, settlement and the operation left empty go, and the account
    // holds again what it held before, to the cent.
    // The reason's choice has no tag of its own: a failure while its code is read is
    // recorded under the untagged code with the handler's name.
    void falhaNaEscolhaDoMotivo()
    {
        const Conclusao r = receitaAntiga("100,01", true);
        auto t = procurar(QStringLiteral("ESTORNAR BAIXA DE FATURA"), r.titulos[0].numero);
        t->TABGERAL->setCurrentIndex(4);
        teste::limparRegistroErros();
        executar(QStringLiteral("RENAME TABLE ZTR_ESTORNO TO tst_fora_estorno"));
        escolher(t->CMBJUSTIFICATIVA, QStringLiteral("FATURA RECEBIDA EM DUPLICIDADE"));
        executar(QStringLiteral("RENAME TABLE tst_fora_estorno TO ZTR_ESTORNO"));
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado erros = teste::registroErros();
        QCOMPARE(erros.linhas(), 1);
        QCOMPARE((QStringList{erros.primeira().texto(u"COD_ERRO"), erros.primeira().texto(u"ERRO")}),
                 (QStringList{QStringLiteral("999999"), QStringLiteral("CMBJUSTIFICATIVA_Click")}));
        Servicos::atual().limpar();
    }

    void faturaDepositadaVoltaOSaldoDaConta()
    {
        tl::rodar(QStringLiteral("INSERT INTO FIN_CONTA_MOVE (cCTA, DT_MOVE, vDEPO, SIT_REG) VALUES (1, '2024-03-01', 1000.00, 'E')"));
        const Conclusao r = receitaAntiga("300,00", false);
        const qint32 nr = r.titulos[0].numero;
        {
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            PedidoBaixa p;
            p.lado = Lado::Receber;
            p.titulo = nr;
            p.cCTA = 1;
            p.valor = tl::reais("150,00");
            p.pagamento = QDate(2024, 3, 10);
            p.SPS = 940;
            p.lancamento = QStringLiteral("CLIENTE UNICO LTDA");
            baixarTitulo(c, p, tl::sessao());
            c.executar(QStringLiteral("UPDATE FIN_RECEITA_FATURA SET SPS = 940 WHERE NR_FATURA = ?"), {nr});
        }
        QCOMPARE(saldoConta(1), QStringLiteral("1150.00"));
        QCOMPARE(tl::contar(QStringLiteral("fin_conta_opcx")), 1);

        auto t = procurar(QStringLiteral("ESTORNAR BAIXA DE FATURA"), nr);
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        estornar(*t, QStringLiteral("FATURA RECEBIDA COM VALOR INCORRETO"), QStringLiteral("VALOR ERRADO"));
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), kSucesso);

        QCOMPARE(saldoConta(1), QStringLiteral("1000.00"));
        for (const char *tabela : {"fin_conta_opcx", "fin_conta_opcx_baixa", "fin_receita_fatura_baixa",
                                   "FIN_CONTA_MOVE_DEPO"})
            QCOMPARE(tl::contar(QString::fromLatin1(tabela)), 0);
        QCOMPARE(tl::contar(QStringLiteral("FIN_CONTA_MOVE")), 1);
        QCOMPARE(tl::um(QStringLiteral("SELECT COUNT(*) FROM FIN_RECEITA_FATURA WHERE NR_FATURA = ?"), {nr}),
                 QStringLiteral("0"));
        QCOMPARE(tl::um(QStringLiteral("SELECT COUNT(*) FROM FIN_RECEITA_FATURA WHERE NR_RECEITA = ?"), {r.numero}),
                 QStringLiteral("1"));
        QCOMPARE(tl::lista(QStringLiteral("SELECT PSE, CTRL, NR_CTRL, CES FROM SIS_REG_ESTORNO")),
                 QStringLiteral("9671|NR FATURA|%1|9674").arg(nr));
    }

    // An open revenue: refused while no pre-invoice produced it, with nothing deleted;
    // with one, the revenue goes with every invoice and link, and the pre-invoice is free.
    void receitaEstornadaPelaTela()
    {
        const Conclusao r = receitaAntiga("80,00", false);
        tl::rodar(QStringLiteral("INSERT INTO FIN_RECEITA_RELDADOS (NR_RECEITA) VALUES (%1)").arg(r.numero));

        auto t = procurar(QStringLiteral("ESTORNAR RECEITA"), r.numero);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->TXTNR_DESPREC->text(), QString::number(r.numero));
        QCOMPARE(t->LBLTIPODEESTORNO->text(), QStringLiteral("ESTORNAR RECEITA - NR.RECEITA ") + QString::number(r.numero));
        const QStringList antes = tl::contagens();
        estornar(*t, QStringLiteral("RECEITA LANCADA EM DUPLICIDADE"), QStringLiteral("DUPLICADA"));
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 (QStringList{QStringLiteral("CONFIRMA O ESTORNO DESTA RECEITA ?"),
                              QStringLiteral("NR DE RECEITA NÃO LOCALIZADO ,FAVOR VERIFICAR")}));
        QCOMPARE(tl::contagens(), antes);
        QCOMPARE(tl::contar(QStringLiteral("FIN_RECEITA_RELCREDITO")), 2);
        QCOMPARE(tl::contar(QStringLiteral("SIS_REG_ESTORNO")), 0);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));

        // The billing left its pre-invoice: now the reversal goes through.
        tl::rodar(QStringLiteral("INSERT INTO FIN_RECEITA_RELFAT (NR_FAT, NR_RECEITA, DT_FATURAMENTO, SIT_REG) VALUES "
                                 "(41, %1, '2024-03-01', 'X')")
                      .arg(r.numero));
        Servicos::atual().mensagens.limpar();
        t->BTESTORNAR->click();
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 (QStringList{QStringLiteral("CONFIRMA O ESTORNO DESTA RECEITA ?"), kSucesso}));
        for (const char *tabela : {"FIN_RECEITA", "FIN_RECEITA_FATURA", "FIN_RECEITA_RELCREDITO", "FIN_RECEITA_RELDADOS"})
            QCOMPARE(tl::contar(QString::fromLatin1(tabela)), 0);
        QCOMPARE(tl::lista(QStringLiteral("SELECT NR_FAT, NR_RECEITA, DT_FATURAMENTO, SIT_REG FROM FIN_RECEITA_RELFAT")),
                 QStringLiteral("41|<null>|<null>|E"));
        QCOMPARE(tl::lista(QStringLiteral("SELECT PSE, CTRL, NR_CTRL, CES, JUSTIFICATIVA FROM SIS_REG_ESTORNO")),
                 QStringLiteral("9670|NR RECEITA|%1|9670|DUPLICADA").arg(r.numero));
        QCOMPARE(saldoCaixa(), QStringLiteral("50.00|50.00"));
    }

    // What the look-up refuses, with the message of its check; the search stays.
    void procuraRecusada_data()
    {
        QTest::addColumn<QString>("acaoTexto");
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<bool>("fatura");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("fatura em aberto") << "ESTORNAR BAIXA DE FATURA" << "" << true
                                          << "Esta Fatura Não Foi Dada Baixa ,Portanto Não Pode Ser Estornada";
        QTest::newRow("receita de faturamento")
            << "ESTORNAR RECEITA" << "UPDATE FIN_RECEITA SET IDtRECEITA = 2" << false
            << "Receita de Faturamento ,Utlize o Processo Correto Para o Estorno desta Receita ,POR FAVOR VERIFIQUE SE O "
               "PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ";
        QTest::newRow("receita baixada") << "ESTORNAR RECEITA" << "UPDATE FIN_RECEITA SET SPS = 940" << false
                                         << "Esta Receita  Foi Dada Baixa ,Portanto Não Pode Ser Estornada,Estorne a "
                                            "Baixa Para depois Estornar o Lançamento da  Receita";
    }
    void procuraRecusada()
    {
        QFETCH(QString, acaoTexto);
        QFETCH(QString, preparo);
        QFETCH(bool, fatura);
        QFETCH(QString, mensagem);
        const Conclusao r = receitaAntiga("10,00", false);
        if (!preparo.isEmpty())
            tl::rodar(preparo);
        auto t = procurar(acaoTexto, fatura ? r.titulos[0].numero : r.numero);
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), mensagem);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QCOMPARE(t->TABGERAL->currentIndex(), 6);
        QVERIFY(!t->TABGERAL->isTabVisible(4));
        QVERIFY(!Servicos::atual().encerramento.encerrada());
    }

    // A payable looked up by its bill shows as it was entered; its side has no
    // reversal on this screen, so no reversal page.
    void despesaProcuradaAparece()
    {
        Lancamento l = tl::despesa("300,00", 3);
        l.IDtRS = 3;
        l.CRS = 1601;
        l.vencimento = QDate(2024, 3, 20);
        const Conclusao c = lancamentos::concluir(l, tl::sessao());
        QVERIFY(c.gravada);
        auto t = abrir(AberturaLancamento::manutencao(LadoLancamento::Despesa, QStringLiteral("ESTORNAR")));
        acao(*t, QStringLiteral("ESTORNAR DUPLICATA"));
        digitar(t->TXTNUMERO, QString::number(c.titulos[1].numero));
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->LBLNR_DUPLICATA, QString::number(c.titulos[1].numero));
        QCOMPARE(abasVisiveis(*t), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                                QStringLiteral("5")}));
        QCOMPARE(t->LBLRAZAO_SOCIAL_SEL->text(), QStringLiteral("MARIA APARECIDA SOUZA"));
        QCOMPARE(t->LBLMTIPO_RECDESP->text(), QStringLiteral("TIPO DE DESPESA"));
        QCOMPARE(t->LBLMVALOR->text(), QStringLiteral("Valor da Despesa"));
        QVERIFY(t->FRAESTATISTICA_RECEITA->isHidden() && !t->FRAESTATISTICA_DESPESA->isHidden());
        QCOMPARE(t->TXTvValor->text(), QStringLiteral("300,00"));
        QCOMPARE(t->TXTDOCUMENTO->text(), QStringLiteral("NF 123"));
        QCOMPARE(t->LBLTPAR, QStringLiteral("3"));
        QVERIFY(t->FRAOPFI_PARCELA->isVisibleTo(t->TABGERAL->widget(5)));
        QCOMPARE(t->MSKDT_VCTO->text(), texto::FORMATAR_DATA(c.titulos[1].vencimento));
        QVERIFY(!t->BTESTORNAR->isVisible());
    }

    // An invoice whose receivable was deleted since passes the number check but is
    // read by nothing: the receivable shown before does not stand under its number.
    void faturaSemReceitaDepoisDeOutra()
    {
        const Conclusao a = receitaAntiga("100,01", true);
        const Conclusao b = receitaAntiga("60,00", true);
        auto t = procurar(QStringLiteral("ESTORNAR BAIXA DE FATURA"), a.titulos[0].numero);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->TXTvValor->text(), QStringLiteral("100,01"));
        tl::rodar(QStringLiteral("UPDATE FIN_RECEITA SET SIT_REG = 'X' WHERE NR_RECEITA = %1").arg(b.numero));
        t->TXTNUMERO->clear();
        t->TXTNUMERO->setFocus();
        digitar(t->TXTNUMERO, QString::number(b.titulos[0].numero));
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->LBLNR_FATURA, QString::number(b.titulos[0].numero));
        QCOMPARE(t->TXTvValor->text(), QString());
        QCOMPARE(t->LBLRAZAO_SOCIAL_SEL->text(), QString());
        QCOMPARE(t->TXTDOCUMENTO->text(), QString());
    }

    // Between the look-up and the reversal another workstation reverses the
    // invoice's settlement: the reversal checks again under the lock and refuses.
    void outraEstacaoMudouAFatura()
    {
        const Conclusao r = receitaAntiga("60,00", true);
        const qint32 nr = r.titulos[0].numero;
        auto t = procurar(QStringLiteral("ESTORNAR BAIXA DE FATURA"), nr);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        {
            db::Conexao outra = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            outra.executar(QStringLiteral("UPDATE FIN_RECEITA_FATURA SET SPS = 790 WHERE NR_FATURA = ?"), {nr});
        }
        const QStringList antes = tl::contagens();
        estornar(*t, QStringLiteral("FATURA RECEBIDA NO CAIXA ERRADO"), QStringLiteral("CAIXA ERRADO"));
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("Esta Fatura Não Foi Dada Baixa ,Portanto Não Pode Ser Estornada"));
        QCOMPARE(tl::contagens(), antes);
        QCOMPARE(tl::contar(QStringLiteral("FIN_CTACXA")), 2);
        QCOMPARE(saldoCaixa(), QStringLiteral("110.00|110.00"));
        QCOMPARE(tl::contar(QStringLiteral("SIS_REG_ESTORNO")), 0);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
    }
};

ARV_TEST_MAIN(tst_LanctoEstorno)
#include "tst_lancto_estorno.moc"
