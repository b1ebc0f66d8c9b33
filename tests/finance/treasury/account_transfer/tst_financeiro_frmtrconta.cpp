// The account transfer screen driven through its widgets: opened from the
// current-account screen, its modes, the account lists each kind and step offer,
// the statement beside a chosen account, the date aids, the checks in their order,
// and transfers confirmed in cash and by cheque that the balances and the list show.
#include "teste_main.h"

#include "fixture_transferencia.h"
#include "registro_teste.h"
#include "tela_teste.h"

#include "core/db/relogio.h"
#include "core/text/datas.h"
#include "core/ui/ajuda.h"
#include "core/ui/area_tela.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "finance/treasury/account_transfer/financeiro_frmtrconta.h"
#include "finance/treasury/current_account/financeiro_frmctacorrente.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <memory>
#include <optional>

using namespace arv;
using namespace arv::tesouraria;
using namespace arv::teste::transferencia;
using namespace Qt::StringLiterals;
using teste::escolher;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

std::unique_ptr<FINANCEIRO_FRMTRCONTA> abrir()
{
    auto t = std::make_unique<FINANCEIRO_FRMTRCONTA>(sessao());
    t->INICIAR_TELA();
    t->show();
    return t;
}

// The screen in "TRANSFERIR" for a step.
std::unique_ptr<FINANCEIRO_FRMTRCONTA> transferir(const QString &passo)
{
    auto t = abrir();
    escolher(t->CMBSEL, passo);
    escolher(t->CMBOPCAO, t->CMBOPCAO->itemText(0));
    return t;
}

QStringList itens(const QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

QStringList paginasVisiveis(const QTabWidget *t)
{
    QStringList r;
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i))
            r << t->tabText(i);
    return r;
}

QStringList botoesVisiveis(FINANCEIRO_FRMTRCONTA &t)
{
    QStringList r;
    for (QPushButton *b : {t.BtImp, t.BtAlterar, t.BtSalvar, t.BtExcluir, t.BTAJUDA, t.BtSair, t.BtCancelar,
                           t.BtConfirma})
        if (b->isVisible())
            r << b->objectName();
    return r;
}

QStringList linhaDaGrade(const ui::Grade &g, int linha)
{
    QStringList r;
    for (int c = 0; c < 10; ++c)
        r << g.texto(linha, c);
    return r;
}

// Fills in a transfer as its user does: kinds, accounts, means, document, dates, amount.
void preencher(FINANCEIRO_FRMTRCONTA &t, const QString &emitente, const QString &destinatario, const QString &meio,
               const QString &valor, const QString &data, const QString &compensacao = QString(),
               const QString &documento = QString())
{
    const auto lado = [](const QString &x) { return x.startsWith(u"B:") ? u"BANCARIA"_s : u"INTERNA"_s; };
    escolher(t.CmbEmitente, lado(emitente));
    escolher(t.CmbCtaEmit, emitente.mid(2));
    escolher(t.CMBDESTINATARIO, lado(destinatario));
    escolher(t.CmbCtaDest, destinatario.mid(2));
    t.MSKDATAPAGO->setText(data);
    escolher(t.CmbOperacao, meio);
    if (!compensacao.isNull())
        t.MSKDATACOMP->setText(compensacao);
    t.TXTDOCTO->setText(documento);
    t.MSKVALPAGO->setText(valor);
}

} // namespace

class tst_FinanceiroFrmtrconta : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { carregarContas(); }
    void init()
    {
        prepararSaldos();
        rodar(u"INSERT INTO SaldoAtual (CONTA_CORRENTE, DATA_MOVIMENTO, SALDO_ATUAL) VALUES "
              "('BB 1', '05/06/2024', 1000)"_s);
        servicos().limpar();
    }

    // "&Transf." of the current-account screen opens this screen, modally, at its start.
    void abertaPelaContaCorrente()
    {
        FINANCEIRO_FRMCTACORRENTE cc(sessao());
        cc.INICIAR_TELA();
        cc.show();
        QVERIFY(cc.BtTransf->isEnabled());
        cc.BtTransf->click();
        auto *t = qobject_cast<FINANCEIRO_FRMTRCONTA *>(servicos().navegador.ultima());
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), u"TRANSFERENCIA"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        t->close();
    }

    // On a 1024x768 or a 1280x1024 monitor the screen opens inside it, frame and title
    // bar included, with its buttons in sight, in every mode and on every page a
    // transfer fills in.
    void cabeNaTela_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1280x1024") << QSize(1280, 1024);
    }
    void cabeNaTela()
    {
        QFETCH(QSize, monitor);
        const QRect area(QPoint(0, 0), monitor);
        ui::fixarAreaDisponivel(area);
        const teste::MolduraDeDesktop desktop;
        abrirFinanceiroFrmTrConta(sessao(), nullptr);
        auto *t = qobject_cast<FINANCEIRO_FRMTRCONTA *>(servicos().navegador.ultima());
        QVERIFY(t);
        const QString tamanho = QStringLiteral("_%1x%2").arg(monitor.width()).arg(monitor.height());
        const auto confere = [&](const QString &vista) {
            for (int i = 0; i < 10; ++i)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QVERIFY2(area.contains(teste::naTela(t)), qPrintable(vista));
            const QString fora = teste::botaoForaDeVista(t);
            QVERIFY2(fora.isEmpty(), qPrintable(vista + u": "_s + fora));
            teste::retratar(*t, u"financeiro_frmtrconta_"_s + vista + tamanho);
        };
        confere(u"inicio"_s);
        escolher(t->CMBSEL, u"SAQUE C.CORRENTE"_s);
        escolher(t->CMBOPCAO, t->CMBOPCAO->itemText(0));
        escolher(t->CmbEmitente, u"BANCARIA"_s);
        escolher(t->CmbCtaEmit, u"BB 1"_s);
        confere(u"emitente"_s);
        t->TABGERAL->setCurrentIndex(FINANCEIRO_FRMTRCONTA::Favorecido);
        preencher(*t, u"B:BB 1"_s, u"I:COFRE X"_s, u"CHEQUE"_s, u"10,00"_s, u"10/06/2024"_s, u"11/06/2024"_s,
                  u"12"_s);
        confere(u"favorecido"_s);
        t->close();
        delete t;
        ui::fixarAreaDisponivel(std::nullopt);
    }

    // The start shows the step list, the information and the transfers recorded; a step
    // asks for the kind with no button but help; a kind opens the issuer's page.
    // "AJUDA" opens the help window handing it nothing of the screen: it gets the
    // last title handed over in the run, as from the main menu.
    void ajudaSemNadaEntregue_data()
    {
        teste::linhasDoUltimoTitulo();
    }
    void ajudaSemNadaEntregue()
    {
        QFETCH(QString, ultimo);
        const teste::AjudaContada ajuda;
        auto t = abrir();
        QVERIFY(t->BTAJUDA->isEnabled());
        QCOMPARE(teste::tituloDaAjuda(ajuda, t->BTAJUDA, ultimo), ultimo);
    }

    void modos()
    {
        auto t = abrir();
        QCOMPARE(t->LBLFORMULARIO, u"TRANSF.CONTA"_s);
        QCOMPARE(t->LBLDATA->text(), u"10/06/2024"_s);
        QStringList passos = itens(t->CMBSEL);
        passos.sort();
        QCOMPARE(passos, (QStringList{u"DEPOSITO CAIXA"_s, u"SAQUE C.CORRENTE"_s,
                                      u"TRANSFERENCIA ENTRE C.C INTERNA"_s}));
        QVERIFY(!t->CMBOPCAO->isVisible());
        QCOMPARE(paginasVisiveis(t->TABGERAL), (QStringList{u"Resultado"_s, u"Informação"_s}));
        QCOMPARE(t->TABGERAL->tabText(t->TABGERAL->currentIndex()), u"Informação"_s);
        // No transfer yet: the list's heading and one empty row.
        QCOMPARE(t->GRIDDADOS->linhas(), 2);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), QString());
        QCOMPARE(t->LBLITENSELECIONADOS->text(), ui::Grade::textoContagem(0));
        QCOMPARE(botoesVisiveis(*t), (QStringList{u"BTAJUDA"_s, u"BtSair"_s}));
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE UMA OPÇÃO DE SELEÇÃO E SIGA AS INSTRUÇOES"_s);

        escolher(t->CMBSEL, u"TRANSFERENCIA ENTRE C.C INTERNA"_s);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(t->CMBOPCAO->isVisible());
        QVERIFY(t->CMBOPCAO->count() > 0);
        QCOMPARE(botoesVisiveis(*t), (QStringList{u"BTAJUDA"_s}));
        QCOMPARE(itens(t->CMBFINALIDADE), (QStringList{u"CREDITO CONTA"_s, u"PAGAMENTO SALARIO"_s}));

        escolher(t->CMBOPCAO, t->CMBOPCAO->itemText(0));
        QCOMPARE(t->LBLPROCESSO, u"TRANSFERIR"_s);
        QCOMPARE(paginasVisiveis(t->TABGERAL), (QStringList{u"CONTA"_s, u"Tab 4"_s, u"Favorecido"_s}));
        QCOMPARE(t->TABGERAL->tabText(t->TABGERAL->currentIndex()), u"Tab 4"_s);
        QCOMPARE(itens(t->CmbEmitente), (QStringList{u"BANCARIA"_s, u"INTERNA"_s}));
        QCOMPARE(itens(t->CmbOperacao), (QStringList{u"DINHEIRO"_s, u"CHEQUE"_s}));
        // Between internal accounts the confirm button waits for the means.
        QCOMPARE(botoesVisiveis(*t), (QStringList{u"BTAJUDA"_s, u"BtSair"_s, u"BtCancelar"_s}));
        escolher(t->CmbOperacao, u"DINHEIRO"_s);
        QVERIFY(t->BtConfirma->isVisible());
        // Cash: the date box heads the tab order.
        QWidget *primeiro = t->nextInFocusChain();
        while (primeiro && primeiro != t.get() && !(primeiro->focusPolicy() & Qt::TabFocus))
            primeiro = primeiro->nextInFocusChain();
        QCOMPARE(primeiro, static_cast<QWidget *>(t->MSKDATAPAGO));

        t->BtCancelar->click();
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(botoesVisiveis(*t), (QStringList{u"BTAJUDA"_s, u"BtSair"_s}));
    }

    // Each kind and step offer their accounts under their caption; the state options
    // narrow the bank accounts.
    void listasDeContas_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QStringList>("contas");
        QTest::newRow("bancaria ativas") << u"SAQUE C.CORRENTE"_s << u"BANCARIA"_s << u"OPTCCATIVA"_s
                                         << u"CONTA CORRENTE"_s
                                         << QStringList{u"BB 1"_s, u"ITAU 2"_s, u"SEM BANCO"_s};
        QTest::newRow("bancaria encerradas") << u"DEPOSITO CAIXA"_s << u"BANCARIA"_s << u"OPTCCENCERRADA"_s
                                             << u"CONTA CORRENTE"_s << QStringList{u"VELHA 4"_s};
        QTest::newRow("cofres no saque") << u"SAQUE C.CORRENTE"_s << u"INTERNA"_s << u"OPTCCATIVA"_s << u"COFRE"_s
                                         << QStringList{u"COFRE X"_s};
        QTest::newRow("cofres no deposito, todos") << u"DEPOSITO CAIXA"_s << u"INTERNA"_s << u"OPTCCTODAS"_s
                                                   << u"COFRE"_s << QStringList{u"COFRE VELHO"_s, u"COFRE X"_s};
        QTest::newRow("caixas entre internas") << u"TRANSFERENCIA ENTRE C.C INTERNA"_s << u"INTERNA"_s
                                               << u"OPTCCATIVA"_s << u"CAIXA"_s
                                               << QStringList{u"CAIXA A"_s, u"CAIXA B"_s, u"CAIXA FECHADO"_s};
    }
    void listasDeContas()
    {
        QFETCH(QString, passo);
        QFETCH(QString, tipo);
        QFETCH(QString, situacao);
        QFETCH(QString, legenda);
        QFETCH(QStringList, contas);
        auto t = transferir(passo);
        t->findChild<QRadioButton *>(situacao)->click();
        escolher(t->CMBDESTINATARIO, tipo);
        QCOMPARE(t->LBLMCTADEST->text(), legenda);
        QStringList lista = itens(t->CmbCtaDest);
        // Other tests' movement accounts may stand beside ours.
        lista.removeIf([&](const QString &c) { return !contas.contains(c); });
        QCOMPARE(lista, contas);
        QCOMPARE(t->CmbCtaEmit->count(), 0);
    }

    // A chosen account shows its bank and what it holds now.
    void extratoDaConta()
    {
        auto t = transferir(u"SAQUE C.CORRENTE"_s);
        escolher(t->CmbEmitente, u"BANCARIA"_s);
        escolher(t->CmbCtaEmit, u"BB 1"_s);
        QCOMPARE(t->LBLBANCO->text(), u"BANCO DO BRASIL"_s);
        QVERIFY(!t->FRAEXTRATOEMITE->isHidden());
        QCOMPARE(t->LBLDISPONIVELEMITE->text(), u"1.000,00"_s);
        QCOMPARE(t->LBLSALDOATUALEMITE->text(), u"1.000,00"_s);
        escolher(t->CMBDESTINATARIO, u"INTERNA"_s);
        escolher(t->CmbCtaDest, u"COFRE X"_s);
        QVERIFY(!t->FRAEXTRATODEST->isHidden());
        QCOMPARE(t->LBLSALDOATUALDEST->text(), u"0,00"_s);
    }

    // The date aids write the workstation's day or the day before it, also when the
    // session was signed in on an earlier day.
    void datas()
    {
        db::definirRelogio([] { return QDateTime(QDate(2024, 6, 11), QTime(0, 20, 0)); });
        const auto relogio = qScopeGuard([] { db::definirRelogio({}); });
        auto t = transferir(u"SAQUE C.CORRENTE"_s);
        // The amount typed shows in its display format once the box is left.
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        t->TABGERAL->setCurrentIndex(FINANCEIRO_FRMTRCONTA::Favorecido);
        t->MSKVALPAGO->setFocus();
        QTest::keyClicks(t->MSKVALPAGO, u"1234,5"_s);
        QCOMPARE(t->MSKVALPAGO->text(), u"1234,5"_s);
        t->MSKDATAPAGO->setFocus();
        QCOMPARE(t->MSKVALPAGO->text(), u"1.234,50"_s);
        t->OPTDIAANTERIOR->click();
        QCOMPARE(t->MSKDATAPAGO->texto(), u"10/06/2024"_s);
        t->OPTDIAATUAL->click();
        QCOMPARE(t->MSKDATAPAGO->texto(), u"11/06/2024"_s);
        // Cash clears on the transfer's day; a cheque asks for its document and clearing day.
        escolher(t->CmbOperacao, u"DINHEIRO"_s);
        QCOMPARE(t->MSKDATACOMP->texto(), u"11/06/2024"_s);
        QVERIFY(t->TXTDOCTO->isHidden());
        escolher(t->CmbOperacao, u"CHEQUE"_s);
        QVERIFY(!t->TXTDOCTO->isHidden());
        QVERIFY(!t->MSKDATACOMP->isHidden());
    }

    // The checks in their order: the first that fails speaks (or only moves the focus)
    // and nothing is written.
    void consiste_data()
    {
        QTest::addColumn<QString>("emitente");
        QTest::addColumn<QString>("destinatario");
        QTest::addColumn<QString>("meio");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("compensacao");
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::newRow("cheque sem compensacao")
            << u"B:BB 1"_s << u"B:BB 1"_s << u"CHEQUE"_s << u"10,00"_s << u"10/06/2024"_s << u""_s << u"1"_s
            << u"FAVOR INFORMAR A DATA DE COMPENSAÇÃO DO CHEQUE !"_s << u"MSKDATACOMP"_s;
        QTest::newRow("mesma conta") << u"B:BB 1"_s << u"B:BB 1"_s << u"DINHEIRO"_s << u"10,00"_s << u"10/06/2024"_s
                                     << QString() << QString()
                                     << u"AS CONTAS DO EMITENTE E DESTINATÁRIO SÃO IGUAIS !"_s << u"CmbCtaEmit"_s;
        QTest::newRow("cheque sem documento") << u"B:BB 1"_s << u"B:ITAU 2"_s << u"CHEQUE"_s << u"10,00"_s
                                              << u"10/06/2024"_s << u"11/06/2024"_s << QString() << QString()
                                              << u"TXTDOCTO"_s;
        QTest::newRow("data impossivel") << u"B:BB 1"_s << u"I:COFRE X"_s << u"DINHEIRO"_s << u"10,00"_s
                                         << u"31/02/2024"_s << QString() << QString() << QString()
                                         << u"MSKDATAPAGO"_s;
        QTest::newRow("data vazia") << u"B:BB 1"_s << u"I:COFRE X"_s << u"DINHEIRO"_s << u"10,00"_s << u""_s
                                    << QString() << QString() << QString() << u"MSKDATAPAGO"_s;
        QTest::newRow("valor zero") << u"B:BB 1"_s << u"I:COFRE X"_s << u"DINHEIRO"_s << u"0,00"_s
                                    << u"10/06/2024"_s << QString() << QString() << QString() << u"MSKVALPAGO"_s;
        QTest::newRow("valor vazio") << u"B:BB 1"_s << u"I:COFRE X"_s << u"DINHEIRO"_s << u""_s << u"10/06/2024"_s
                                     << QString() << QString() << QString() << u"MSKVALPAGO"_s;
    }
    void consiste()
    {
        QFETCH(QString, emitente);
        QFETCH(QString, destinatario);
        QFETCH(QString, meio);
        QFETCH(QString, valor);
        QFETCH(QString, data);
        QFETCH(QString, compensacao);
        QFETCH(QString, documento);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        auto t = transferir(u"SAQUE C.CORRENTE"_s);
        t->activateWindow();
        preencher(*t, emitente, destinatario, meio, valor, data, compensacao, documento);
        t->BtConfirma->click();
        const auto &vistas = servicos().mensagens.vistas();
        if (mensagem.isEmpty()) {
            QCOMPARE(vistas.size(), size_t(0));
        } else {
            QCOMPARE(vistas.size(), size_t(1));
            QCOMPARE(vistas.front().texto, mensagem);
            QCOMPARE(vistas.front().titulo, u"ATENÇÃO"_s);
            QCOMPARE(vistas.front().icone, ui::Mensagens::Icone::Informacao);
        }
        QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), foco);
        QCOMPARE(t->LBLPROCESSO, u"TRANSFERIR"_s);
        QCOMPARE(linhasTransfcc() + movimentosBancarios() + movimentosInternos(), QString());
    }

    // An amount typed with more decimals than cents is rounded to the cent, shown so on
    // leaving the box, and posted so; it is not met as an empty box.
    void valorComCasasDemais_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("saldo");
        QTest::newRow("tres casas, para cima") << u"100,555"_s << u"100,56"_s << u"100.5600"_s;
        QTest::newRow("tres casas, para baixo") << u"100,554"_s << u"100,55"_s << u"100.5500"_s;
        QTest::newRow("quatro casas") << u"0,0051"_s << u"0,01"_s << u"0.0100"_s;
    }
    void valorComCasasDemais()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, mostrado);
        QFETCH(QString, saldo);
        auto t = transferir(u"SAQUE C.CORRENTE"_s);
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        t->TABGERAL->setCurrentIndex(FINANCEIRO_FRMTRCONTA::Favorecido);
        t->MSKVALPAGO->setFocus();
        QTest::keyClicks(t->MSKVALPAGO, digitado);
        t->MSKDATAPAGO->setFocus();
        QCOMPARE(t->MSKVALPAGO->text(), mostrado);
        preencher(*t, u"B:BB 1"_s, u"I:COFRE X"_s, u"DINHEIRO"_s, digitado, u"10/06/2024"_s);
        t->BtConfirma->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(saldosInternos().section(u';', 3), u"COFRE X|"_s + saldo + u'|' + saldo + u"|0.0000|A"_s);
    }

    // A list or bank read refused: the procedure that reads records its own tag and name.
    void falhaDasLeituras_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<bool>("emitente");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("contas correntes") << u"SAQUE C.CORRENTE"_s << u"FIN_CONTA"_s << false << u"BANCARIA"_s
                                          << u"F-0064-00019"_s << u"CARREGAR_CONTACORRENTE"_s;
        QTest::newRow("caixas") << u"TRANSFERENCIA ENTRE C.C INTERNA"_s << u"ctainter"_s << false << u"INTERNA"_s
                                << u"F-0064-00012"_s << u"CARREGAR_CONTA_INTERNA"_s;
        QTest::newRow("cofres") << u"DEPOSITO CAIXA"_s << u"DADOCOFRE"_s << false << u"INTERNA"_s
                                << u"F-0064-00035"_s << u"CARREGAR_CONTA_COFRE"_s;
        QTest::newRow("banco do emitente") << u"SAQUE C.CORRENTE"_s << u"CTABANCARIA"_s << true << u"BANCARIA"_s
                                           << u"F-0064-00009"_s << u"CmbCtaEmit_Click"_s;
        QTest::newRow("banco do destinatario") << u"SAQUE C.CORRENTE"_s << u"CTABANCARIA"_s << false
                                               << u"BANCARIA"_s << u"F-0064-00008"_s << u"CmbCtaDest_Click"_s;
    }
    void falhaDasLeituras()
    {
        QFETCH(QString, passo);
        QFETCH(QString, tabela);
        QFETCH(bool, emitente);
        QFETCH(QString, tipo);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        auto t = transferir(passo);
        const bool banco = tabela == u"CTABANCARIA";
        // The bank's name is read once an account is chosen: the list comes first.
        if (banco)
            escolher(emitente ? t->CmbEmitente : t->CMBDESTINATARIO, tipo);
        teste::limparRegistroErros();
        rodar(u"RENAME TABLE %1 TO tst_fora_trconta"_s.arg(tabela));
        const auto voltar = qScopeGuard([&tabela] {
            rodar(u"RENAME TABLE tst_fora_trconta TO %1"_s.arg(tabela));
            servicos().encerramento.limpar();
        });
        if (banco)
            escolher(emitente ? t->CmbCtaEmit : t->CmbCtaDest, u"BB 1"_s);
        else
            escolher(emitente ? t->CmbEmitente : t->CMBDESTINATARIO, tipo);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
    }

    // A closed cash is refused with its message, and nothing is written.
    void caixaFechado()
    {
        auto t = transferir(u"TRANSFERENCIA ENTRE C.C INTERNA"_s);
        preencher(*t, u"I:CAIXA A"_s, u"I:CAIXA FECHADO"_s, u"DINHEIRO"_s, u"10,00"_s, u"10/06/2024"_s);
        t->BtConfirma->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"CAIXA FECHADO FAVOR PROVIDENCIAR A ABERTURA"_s});
        QCOMPARE(t->LBLPROCESSO, u"TRANSFERIR"_s);
        QCOMPARE(linhasTransfcc() + movimentosInternos(), QString());
        QCOMPARE(saldosInternos(), kSaldosInternos);
    }

    // A cheque from the bank to another bank and cash from the bank into the safe: each
    // is posted, the screen starts again on the list, newest first, with the balances.
    // The amount box lets a third decimal through: left, the amount shows rounded
    // to the cent, and that is the amount transferred, not a box taken for empty.
    void terceiraCasaArredondada()
    {
        auto t = transferir(u"SAQUE C.CORRENTE"_s);
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        preencher(*t, u"B:BB 1"_s, u"I:COFRE X"_s, u"DINHEIRO"_s, QString(), u"10/06/2024"_s);
        t->TABGERAL->setCurrentIndex(FINANCEIRO_FRMTRCONTA::Favorecido);
        t->MSKVALPAGO->setFocus();
        QTest::keyClicks(t->MSKVALPAGO, u"1234,555"_s);
        t->MSKDATAPAGO->setFocus();
        QCOMPARE(t->MSKVALPAGO->text(), u"1.234,56"_s);
        t->MSKVALPAGO->setText(u"100,005"_s);
        t->BtConfirma->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(saldosBancarios(), u"BB 1|05/06/2024|1000.0000;BB 1|10/06/2024|899.9900"_s);
    }

    // The amount box takes digits and one comma only, as typed keys; a pasted minus
    // sign is no amount: the transfer is refused on the amount box and nothing is written.
    void teclasDoValor_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("saldo");
        QTest::newRow("ponto, sinal e letras caem") << u"-1.2a3,4,5"_s << QString() << u"123,45"_s << u"876.5500"_s;
        QTest::newRow("milhar ao sair") << u"1234,5"_s << QString() << u"1.234,50"_s << u"-234.5000"_s;
        QTest::newRow("sinal colado") << QString() << u"-50,00"_s << u"-50,00"_s << QString();
        QTest::newRow("texto colado") << QString() << u"abc"_s << u"abc"_s << QString();
    }
    void teclasDoValor()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, colado);
        QFETCH(QString, mostrado);
        QFETCH(QString, saldo);
        auto t = transferir(u"SAQUE C.CORRENTE"_s);
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        preencher(*t, u"B:BB 1"_s, u"I:COFRE X"_s, u"DINHEIRO"_s, QString(), u"10/06/2024"_s);
        t->TABGERAL->setCurrentIndex(FINANCEIRO_FRMTRCONTA::Favorecido);
        t->MSKVALPAGO->setFocus();
        if (!digitado.isEmpty())
            QTest::keyClicks(t->MSKVALPAGO, digitado);
        else
            t->MSKVALPAGO->insert(colado);
        t->MSKDATAPAGO->setFocus();
        QCOMPARE(t->MSKVALPAGO->text(), mostrado);
        t->BtConfirma->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        if (saldo.isEmpty()) {
            QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), u"MSKVALPAGO"_s);
            QCOMPARE(linhasTransfcc() + movimentosBancarios() + movimentosInternos(), QString());
            return;
        }
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(saldosBancarios(), u"BB 1|05/06/2024|1000.0000;BB 1|10/06/2024|"_s + saldo);
    }

    // A cheque number typed and then given up for cash: the box goes out of sight,
    // and the cash transfer carries no cheque number into its rows or the list.
    void chequeDesistidoPorDinheiro()
    {
        auto t = transferir(u"SAQUE C.CORRENTE"_s);
        preencher(*t, u"B:BB 1"_s, u"I:COFRE X"_s, u"CHEQUE"_s, u"100,00"_s, u"10/06/2024"_s, u"12/06/2024"_s,
                  u"000555"_s);
        escolher(t->CmbOperacao, u"DINHEIRO"_s);
        QVERIFY(t->TXTDOCTO->isHidden());
        t->BtConfirma->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(lista(u"SELECT OPERACAO, IFNULL(NR_CHEQUE, 'NULL') FROM TRANSFCC"_s), u"DINHEIRO|NULL"_s);
        QCOMPARE(lista(u"SELECT IFNULL(NR_CHEQUE, 'NULL') FROM CTACORRENTE"_s), u"NULL"_s);
        QCOMPARE(cheques(), QString());
        QCOMPARE(t->GRIDDADOS->texto(1, 8), QString());
    }

    void confirmarEmChequeEEmDinheiro()
    {
        auto t = transferir(u"SAQUE C.CORRENTE"_s);
        preencher(*t, u"B:BB 1"_s, u"B:ITAU 2"_s, u"CHEQUE"_s, u"1.250,50"_s, u"10/06/2024"_s, u"12/06/2024"_s,
                  u"000321"_s);
        t->BtConfirma->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->TABGERAL->tabText(t->TABGERAL->currentIndex()), u"Resultado"_s);
        QCOMPARE(saldosBancarios(),
                 u"BB 1|05/06/2024|1000.0000;BB 1|10/06/2024|-250.5000;ITAU 2|10/06/2024|1250.5000"_s);
        QCOMPARE(cheques().section(u'|', 0, 10),
                 u"BB 1|EMPRESA|EMPRESA|1|BANCO DO BRASIL|10/06/2024|10/06/2024|12/06/2024|1250.5000|000321|1"_s);
        // What a return to the start empties, and what it keeps.
        QCOMPARE(t->CmbEmitente->currentText(), QString());
        QCOMPARE(t->CmbCtaDest->currentText(), QString());
        QCOMPARE(t->CmbOperacao->currentText(), QString());
        QCOMPARE(t->TXTDOCTO->text(), QString());
        QCOMPARE(t->MSKVALPAGO->text(), u"1.250,50"_s);

        escolher(t->CMBSEL, u"SAQUE C.CORRENTE"_s);
        escolher(t->CMBOPCAO, t->CMBOPCAO->itemText(0));
        preencher(*t, u"B:BB 1"_s, u"I:COFRE X"_s, u"DINHEIRO"_s, u"100,00"_s, u"11/06/2024"_s);
        t->BtConfirma->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(saldosBancarios(), u"BB 1|05/06/2024|1000.0000;BB 1|10/06/2024|-250.5000;"
                                    "BB 1|11/06/2024|-350.5000;ITAU 2|10/06/2024|1250.5000"_s);
        QCOMPARE(saldosInternos().section(u';', 3), u"COFRE X|100.0000|100.0000|0.0000|A"_s);

        QCOMPARE(t->GRIDDADOS->linhas(), 3);
        QCOMPARE(linhaDaGrade(*t->GRIDDADOS, 1),
                 (QStringList{u"2"_s, u"11/06/2024"_s, u"100,00"_s, u"DINHEIRO"_s, u"SAQUE C.CORRENTE"_s, u"BB 1"_s,
                              u"COFRE X"_s, QString(), QString(), u"10/06/2024"_s}));
        QCOMPARE(linhaDaGrade(*t->GRIDDADOS, 2),
                 (QStringList{u"1"_s, u"10/06/2024"_s, u"1.250,50"_s, u"CHEQUE"_s, u"SAQUE C.CORRENTE"_s, u"BB 1"_s,
                              u"ITAU 2"_s, QString(), u"000321"_s, u"10/06/2024"_s}));
        QCOMPARE(t->LBLITENSELECIONADOS->text(), ui::Grade::textoContagem(2));

        // The statement shows the balance the transfers left.
        escolher(t->CMBSEL, u"DEPOSITO CAIXA"_s);
        escolher(t->CMBOPCAO, t->CMBOPCAO->itemText(0));
        escolher(t->CmbEmitente, u"BANCARIA"_s);
        escolher(t->CmbCtaEmit, u"BB 1"_s);
        QCOMPARE(t->LBLSALDOATUALEMITE->text(), u"-350,50"_s);
        teste::retratar(*t, u"financeiro_frmtrconta"_s);
    }
};

ARV_TEST_MAIN(tst_FinanceiroFrmtrconta)
#include "tst_financeiro_frmtrconta.moc"
