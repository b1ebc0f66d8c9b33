// The current-account screen driven through its widgets over postings paid through
// the posting engine and settlements written by the settlement chain: the steps and
// the pop-up menu's contexts, the account choice and its bank data, the movement
// list per filter with its sums, signs and colours, the settlement detail (its heading
// with each value beside its caption, titles and the settlement's movements on every
// account, cheques joined), the balance box and
// its verdict, the row limit, the export read back and the print (recorded and PDF),
// and the screens its buttons open, the company card screen among them.
#include "teste_main.h"
#include "tela_teste.h"
#include "registro_teste.h"

#include "../../ledger/fixture_lancamentos.h"

#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/print/escritor_gravador.h"
#include "core/print/impressoras.h"
#include "core/sheet/leitor_planilha.h"
#include "core/text/datas.h"
#include "core/ui/ajuda.h"
#include "core/ui/area_tela.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/grade.h"
#include "finance/ledger/cadeia_baixa.h"
#include "finance/ledger/motor.h"
#include "finance/treasury/company_card/financeiro_frmcartao_credito.h"
#include "finance/treasury/current_account/conta_corrente_dados.h"
#include "finance/treasury/current_account/financeiro_frmctacorrente.h"
#include "parties/painel_parte.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyle>
#include <QTabWidget>

#include <map>
#include <memory>

using arv::teste::retratar;

using namespace arv;
using namespace arv::tesouraria;
using arv::lancamentos::Lado;
namespace fx = arv::teste::lancamentos;

namespace {

// A workstation that writes its times the Spanish way; set before Qt reads the
// system locale.
const bool relogioEspanhol = [] {
    qunsetenv("LC_ALL");
    return qputenv("LC_TIME", "es_ES.UTF-8");
}();

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

db::Sessao sessaoTela()
{
    db::Sessao s;
    s.CUS = 7;
    s.data = QDate(2024, 4, 2);
    return s;
}

class AbridorGravador final : public ui::AbridorArquivo {
public:
    bool abrir(const QString &caminho) override
    {
        abertos.append(caminho);
        return consegue;
    }
    QStringList abertos;
    bool consegue = true;
};

class ListaFixa final : public impressao::ListaImpressoras {
public:
    QStringList nomes() const override { return lista; }
    QStringList lista;
};

// Pays a title of the posting through the settlement chain, as the title settlement does.
lancamentos::ChavesBaixa baixar(qint32 duplicata, const char *valor, const QDate &dia)
{
    return db::emTransacao(QStringLiteral("ARVENTIS"), [&](db::Conexao &c) {
        lancamentos::PedidoBaixa p;
        p.lado = Lado::Pagar;
        p.titulo = duplicata;
        p.cCTA = 1;
        p.valor = fx::reais(valor);
        p.pagamento = dia;
        p.lancamento = QStringLiteral("FORNECEDOR TESTE");
        p.conta = QStringLiteral("BANCO TESTE");
        p.SPS = 944;
        return lancamentos::baixarTitulo(c, p, fx::sessao());
    });
}

// A movement of the chain's own writers: with a settlement of the given kind and text
// (none when tipo is 0) and the settlement's operation.
qint32 movimento(db::Conexao &c, qint32 cCTA, Lado lado, const char *valor, const QDate &dia, qint32 nBAIXA,
                 qint32 opfi, const QString &documento)
{
    const auto v = fx::reais(valor);
    lancamentos::DadosMovimento m;
    m.lado = lado;
    m.cCTA = cCTA;
    m.data = dia;
    m.nBAIXA = nBAIXA;
    m.valor = v;
    m.nDepositoSaque = lado == Lado::Pagar ? lancamentos::GRAVAR_FIN_CONTA_MOVE_SAQUE(c, v, 999, fx::sessao())
                                           : lancamentos::GRAVAR_FIN_CONTA_MOVE_DEPOSITO(c, v, 999, fx::sessao());
    m.OPFI = opfi;
    m.documento = documento;
    return lancamentos::GRAVAR_FIN_CONTA_MOVE(c, m);
}

qint32 baixaAvulsa(db::Conexao &c, Lado lado, const QString &texto, std::optional<qint32> opfi)
{
    lancamentos::DadosBaixa b;
    b.lado = lado;
    b.NR_OPCX = lancamentos::GRAVAR_FIN_CONTA_OPCX(c, 1, fx::sessao());
    b.lancamento = texto;
    b.Opfi = opfi;
    return lancamentos::GRAVAR_FIN_CONTA_OPCX_BAIXA(c, b, fx::sessao());
}

// The rows of a grid, columns given, cells joined by "|" and rows by ";".
QString linhas(const ui::Grade *g, std::initializer_list<int> colunas)
{
    QStringList r;
    for (int l = 1; l <= g->linhasDados(); ++l) {
        QStringList c;
        for (int col : colunas)
            c << g->texto(l, col);
        r << c.join(u'|');
    }
    return r.join(u';');
}

QString soma(const ui::Grade *g, int coluna)
{
    texto::Dinheiro s;
    for (int l = 1; l <= g->linhasDados(); ++l)
        if (const auto v = texto::Dinheiro::doBrasil(g->texto(l, coluna)))
            s += *v;
    return s.formatar();
}

// The caption a frame shows with this text; null when it has none.
QLabel *legenda(QWidget *quadro, const QString &texto)
{
    for (QLabel *l : quadro->findChildren<QLabel *>())
        if (l->text() == texto)
            return l;
    return nullptr;
}

// The value stands just right of the caption, on its line.
bool aoLado(const QWidget *legenda, const QWidget *valor)
{
    const QRect l = legenda->geometry(), v = valor->geometry();
    return legenda->parentWidget() == valor->parentWidget() && v.left() > l.right() && v.left() - l.right() <= 16
           && qAbs(v.center().y() - l.center().y()) <= 2;
}

// The value stands under the caption, from the same left edge.
bool sobre(const QWidget *legenda, const QWidget *valor)
{
    const QRect l = legenda->geometry(), v = valor->geometry();
    return legenda->parentWidget() == valor->parentWidget() && v.left() == l.left() && v.top() > l.bottom()
           && v.top() - l.bottom() <= 16;
}

int paginasDoPdf(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString conteudo = QString::fromLatin1(f.readAll());
    return static_cast<int>(conteudo.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

} // namespace

class tst_FinanceiroFrmctacorrente : public QObject {
    Q_OBJECT

    AbridorGravador abridor_;
    ListaFixa impressoras_;
    qint32 baixaCheques_ = 0;
    qint32 baixaTransferencia_ = 0;
    qint32 duplicataCheques_ = 0;
    qint32 faturaRecebida_ = 0;

    std::unique_ptr<FINANCEIRO_FRMCTACORRENTE> abrir()
    {
        auto t = std::make_unique<FINANCEIRO_FRMCTACORRENTE>(sessaoTela());
        t->iniciar();
        t->show();
        return t;
    }

    void conta(FINANCEIRO_FRMCTACORRENTE &t, const QString &passo, const QString &nome)
    {
        teste::escolher(t.CMBSEL, passo);
        teste::escolher(t.CMBNOME_CONTA, nome);
    }

    void periodo(FINANCEIRO_FRMCTACORRENTE &t, const QString &inicio, const QString &fim)
    {
        teste::escolher(t.CMBDATA, QStringLiteral("PERIODO"));
        t.MSKDATAINICIO->setText(inicio);
        t.MSKDATAFIM->setText(fim);
    }

    // The first quarter of account 1, as most tests list it.
    std::unique_ptr<FINANCEIRO_FRMCTACORRENTE> trimestre()
    {
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DA CONTA CORRENTE"), QStringLiteral("BANCO TESTE"));
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"));
        t->BTPESQUISAR->click();
        return t;
    }

    int linhaDoValor(const ui::Grade *g, const QString &valor)
    {
        for (int l = 1; l <= g->linhasDados(); ++l)
            if (g->texto(l, 3) == valor)
                return l;
        return -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        ui::AbridorArquivo::instalar(&abridor_);
        impressao::ListaImpressoras::instalar(&impressoras_);
        fx::carregarReferencias();
        fx::limparEscritas();
        fx::rodar(QStringLiteral(
            "UPDATE FIN_CONTA SET IDtCTA = 1, SPS = 785, DV_CTA = '7' WHERE cCTA IN (1, 2);"
            "INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, IDtCTA, SPS, SIT_REG) VALUES "
            "(3, 'CONTA VELHA', 1, 786, 'E'), (4, 'CONTA LONGA', 1, 785, 'E'), (5, 'POUPANCA', 2, 785, 'E');"
            "INSERT INTO ZTR_CIDADE (cMun, CIDADE, SIT_REG) VALUES (3550308, 'SAO PAULO', 'E');"
            "INSERT INTO ztr_cidade_ddd (cMun, DDD, SIT_REG) VALUES (3550308, '11', 'E');"
            "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES (9001, 'SE', 3550308, 'E');"
            "INSERT INTO ZTR_CEP (IDcep, CEP, ENDERECO, cBAIRRO, SIT_REG) VALUES (9001, '01001-000', 'PRACA DA SE', "
            "9001, 'E');"
            "INSERT INTO sis_rs_instituicao_financeira (CRS, RAZAO_SOCIAL, AGENCIA, GERENTE, NR_BCO, IDcep, NUMERO, "
            "COMPLEMENTO, TELEFONE, SIT_REG) VALUES "
            "(601, 'BB AGENCIA SE', '1234-5', 'ANA LIMA', 1, 9001, '100', 'TERREO', '3000-0000', 'E');"
            "INSERT INTO FIN_CONTA_CTACC_BANCARIA (cCTA, cBCO, vLIMITE, SIT_REG) VALUES (1, 601, 500.00, 'E');"
            "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
            "(100, 'D''ÁVILA COMERCIO LTDA', 1, 1, 100, 'E');"));

        // A payable of 1.000,00 in three bills paid at once on 10/01.
        lancamentos::Lancamento d = fx::despesa("1.000,00", 3);
        d.pagarAgora = true;
        d.pagamento = QDate(2024, 1, 10);
        QVERIFY(lancamentos::concluir(d, fx::sessao()).gravada);
        // A receivable of 500,00 received at once on 05/02.
        lancamentos::Lancamento r = fx::receita("500,00");
        r.pagarAgora = true;
        r.pagamento = QDate(2024, 2, 5);
        const lancamentos::Conclusao recebida = lancamentos::concluir(r, fx::sessao());
        QVERIFY(recebida.gravada);
        faturaRecebida_ = recebida.titulos.at(0).numero;
        // A payable of 300,00 left open, settled on 15/03 and paid with two cheques.
        const lancamentos::Conclusao aberta = lancamentos::concluir(fx::despesa("300,00"), fx::sessao());
        QVERIFY(aberta.gravada);
        duplicataCheques_ = aberta.titulos.at(0).numero;
        baixaCheques_ = baixar(duplicataCheques_, "300,00", QDate(2024, 3, 15)).nBAIXA;
        fx::rodar(QStringLiteral(
                      "INSERT INTO FIN_OPFI_CHQ_CTA_CADASTRO (CTACHQ, cBCO, CC_CHQ, SIT_REG) VALUES (1, 601, '9988', 'E');"
                      "INSERT INTO FIN_OPFI_CHQ_CTA (idCHEQUE, CTACHQ, NR_CHQ, vCHQ, SIT_REG) VALUES "
                      "(1, 1, '000000102', 150.00, 'E'), (2, 1, '000000101', 150.00, 'E');"
                      "INSERT INTO FIN_OPFI_CHQ_CTA_BAIXA (IDcheque, nBAIXA, SIT_REG) VALUES (1, %1, 'E'), (2, %1, 'E');")
                      .arg(baixaCheques_));

        db::executarEmTransacao(QStringLiteral("ARVENTIS"), [this](db::Conexao &c) {
            // A transfer of 120,00 from account 1 to account 2 on 20/03: one settlement, two accounts.
            baixaTransferencia_ = baixaAvulsa(c, Lado::Pagar, QStringLiteral("TRANSFERENCIA CONTA 2"), std::nullopt);
            movimento(c, 1, Lado::Pagar, "120,00", QDate(2024, 3, 20), baixaTransferencia_, 10, QStringLiteral("TED 55"));
            movimento(c, 2, Lado::Receber, "120,00", QDate(2024, 3, 20), baixaTransferencia_, 10,
                      QStringLiteral("TED 55"));
            // A cash receipt of 80,00 on 25/03 whose settlement names its operation (money).
            movimento(c, 1, Lado::Receber, "80,00", QDate(2024, 3, 25),
                      baixaAvulsa(c, Lado::Receber, QStringLiteral("CAIXA LOJA"), 14), 14, QStringLiteral("CX 3"));
            // A deposit of 50,00 on 31/03 without a settlement, and a deleted withdrawal.
            movimento(c, 1, Lado::Receber, "50,00", QDate(2024, 3, 31), 0, 14, QStringLiteral("DEPOSITO COFRE"));
            const qint32 apagado = movimento(c, 1, Lado::Pagar, "999,99", QDate(2024, 3, 10), 0, 14, QString());
            c.executar(QStringLiteral("UPDATE FIN_CONTA_MOVE SET SIT_REG = 'X' WHERE NR_MOVE = ?"), {apagado});
        });
        fx::rodar(QStringLiteral("UPDATE fin_conta_opcx_baixa SET IDtBX = 3 WHERE nBAIXA = %1").arg(baixaTransferencia_));
        // 2.005 deposits of 1,00 on account 4, one a day, for a list past 2.000 rows and the pages.
        fx::rodar(QStringLiteral(
            "INSERT INTO FIN_CONTA_MOVE (cCTA, DT_MOVE, vDEPO, OBSERVACAO, SIT_REG) "
            "SELECT 4, DATE_ADD('2020-01-01', INTERVAL n DAY), 1.00, 'DEPOSITO DIARIO', 'E' FROM "
            "(SELECT a.d + b.d * 10 + c.d * 100 + e.d * 1000 AS n FROM "
            "(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5 "
            "UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) a, "
            "(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5 "
            "UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) b, "
            "(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5 "
            "UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) c, "
            "(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2) e) k WHERE n < 2005"));
    }

    void cleanupTestCase()
    {
        ui::AbridorArquivo::instalar(nullptr);
        impressao::ListaImpressoras::instalar(nullptr);
    }

    void init()
    {
        servicos().limpar();
        abridor_.abertos.clear();
        impressoras_.lista.clear();
    }

    // Opened from the menu: process 34901, its steps, the buttons that lead elsewhere.
    // The pop-up menu's word gives process 34999 and only that word's steps.
    void processosEContextos()
    {
        auto t = abrir();
        QCOMPARE(t->windowTitle(), QStringLiteral("Conta Corrente"));
        QCOMPARE(t->PRC, std::optional<qint32>(34901));
        QCOMPARE(t->LBLMDADOS->text(), QStringLiteral("CONTA CORRENTE"));
        QCOMPARE(t->TABGERAL->currentIndex(), 8);
        QStringList passos;
        for (int i = 0; i < t->CMBSEL->count(); ++i)
            passos << t->CMBSEL->itemText(i);
        QCOMPARE(passos, (QStringList{QStringLiteral("EXTRATO DA CONTA CORRENTE"), QStringLiteral("EXTRATO DETALHADO"),
                                      QStringLiteral("EXTRATO DO PERIODO"), QStringLiteral("EXTRATO POR DATA"),
                                      QStringLiteral("MOVIMENTAÇÃO POR DATA E VALOR")}));
        for (QPushButton *b : {t->BtTransf, t->BTCARTAO, t->BTCAIXACENTRAL, t->BtChDevol, t->BTFLUXOCX,
                               t->BTEMPRESTIMO, t->BtBoleto, t->BTSAIR, t->BTAJUDA})
            QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
        for (QPushButton *b : {t->BTCANCELAR, t->BTPESQUISAR, t->BTIMPRIMIR, t->BTEXCEL, t->BtConfirmar})
            QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
        // The screen not in the program yet stays disabled.
        QVERIFY(!t->BTEMPRESTIMO->isEnabled());
        QVERIFY(t->BtTransf->isEnabled());
        QVERIFY(t->BTFLUXOCX->isEnabled());

        t->MNU_CTACC_REIMPR->trigger();
        QCOMPARE(t->PRC, std::optional<qint32>(34999));
        QCOMPARE(t->LBLMDADOS->text(), QStringLiteral("CMER-CONTA CORRENTE"));
        QCOMPARE(t->CMBSEL->count(), 1);
        QCOMPARE(t->CMBSEL->itemText(0), QStringLiteral("REIMPRIMIR EXTRATO"));
        QVERIFY(t->BTCANCELAR->isVisible());
        QVERIFY(!t->BtChDevol->isVisible());

        // A step of the context runs through the modes; Cancelar brings the menu's process back.
        conta(*t, QStringLiteral("REIMPRIMIR EXTRATO"), QStringLiteral("BANCO TESTE"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SELECIONAR"));
        QCOMPARE(t->PSE, std::optional<qint32>(4081));
        t->MNU_CTACC_ESTORNAR->trigger();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SELECIONAR"));
        QCOMPARE(t->LBLcCTA, QStringLiteral("1"));
        t->BTCANCELAR->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->PRC, std::optional<qint32>(34901));
        QCOMPARE(t->CMBSEL->count(), 5);
        QVERIFY(servicos().mensagens.textos().isEmpty());
    }

    // The clock shows the workstation's own afternoon designator, not the C locale's "PM".
    void relogioDaEstacao()
    {
        QVERIFY(relogioEspanhol);
        db::definirRelogio([] { return QDateTime(QDate(2024, 4, 2), QTime(15, 4, 5)); });
        const auto semRelogio = qScopeGuard([] { db::definirRelogio({}); });
        auto t = abrir();
        QTRY_COMPARE(t->LBLHORA->text(), QStringLiteral("03:04:05 p.\u00A0m."));
    }

    // The window opens at the top left at its drawn 12000 by 9000 twips, larger only
    // where its pages need more room.
    void tamanhoDaJanela()
    {
        auto t = abrir();
        const QSize desenho(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
        const QSize minimo = t->minimumSizeHint();
        QCOMPARE(t->pos(), QPoint(0, 0));
        QCOMPARE(t->width(), std::max(desenho.width(), minimo.width()));
        QCOMPARE(t->height(), std::max(desenho.height(), minimo.height()));
    }

    // Active, closed or all bank accounts; the chosen one's bank data; a click on
    // its strip goes back to the choice, and a search then asks for an account.
    // With an account chosen the statement's row (bank data, dates, balance) and
    // the buttons stay in sight on the smaller monitor.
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
        abrirFinanceiroFrmCtaCorrente(sessaoTela(), nullptr);
        auto *t = qobject_cast<FINANCEIRO_FRMCTACORRENTE *>(servicos().navegador.ultima());
        QVERIFY(t);
        conta(*t, QStringLiteral("EXTRATO DO PERIODO"), QStringLiteral("BANCO TESTE"));
        for (int i = 0; i < 10; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(area.contains(teste::naTela(t)));
        const QString fora = teste::botaoForaDeVista(t);
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        QVERIFY(t->FRASALDO->isVisible());
        QCOMPARE(teste::parteVisivel(t->FRASALDO, t).size(), t->FRASALDO->size());
        t->close();
        delete t;
        ui::fixarAreaDisponivel(std::nullopt);
    }

    void escolhaDaConta()
    {
        auto t = abrir();
        teste::escolher(t->CMBSEL, QStringLiteral("EXTRATO DO PERIODO"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QCOMPARE(t->CMBTIPO_CONTA->currentText(), QStringLiteral("CONTA CORRENTE"));
        auto nomes = [&] {
            QStringList n;
            for (int i = 0; i < t->CMBNOME_CONTA->count(); ++i)
                n << t->CMBNOME_CONTA->itemText(i);
            return n;
        };
        QCOMPARE(nomes(), (QStringList{QStringLiteral("BANCO TESTE"), QStringLiteral("CAIXA TESTE"),
                                       QStringLiteral("CONTA LONGA")}));
        t->OPTCCENCERRADA->click();
        QCOMPARE(nomes(), QStringList{QStringLiteral("CONTA VELHA")});
        t->OPTCCTODAS->click();
        QCOMPARE(nomes().size(), 4);
        // A typed letter picks no account: only a choice from the list counts.
        QTest::keyClick(t->CMBNOME_CONTA, 'B');
        QCOMPARE(t->CMBNOME_CONTA->currentIndex(), -1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));

        teste::escolher(t->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SELECIONAR"));
        QCOMPARE(t->LBLcCTA, QStringLiteral("1"));
        QVERIFY(t->FRACONTA_MOVIMENTO_CORRENTE->isVisible());
        QVERIFY(!t->FRACONTA_MOVIMENTO->isVisible());
        QCOMPARE(t->LBLNOMECTA_CORRENTE->text(), QStringLiteral("BANCO TESTE-7"));
        QCOMPARE(t->LBLAGENCIA->text(), QStringLiteral("1234-5"));
        QCOMPARE(t->LBLFANTASIABCO->text(), QStringLiteral("BANCO DO BRASIL"));
        QCOMPARE(t->LBLINSTITUICAO->text(), QStringLiteral("BB AGENCIA SE"));
        QCOMPARE(t->LBLNR_BCO->text(), QStringLiteral("1"));
        QCOMPARE(t->LBLGERENTE->text(), QStringLiteral("ANA LIMA"));
        QCOMPARE(t->LBLENDERECO_AGENCIA->text(), QStringLiteral("PRACA DA SE-100-TERREO"));
        QCOMPARE(t->LBLTELAGENCIA->text(), QStringLiteral("11-3000-0000"));
        QCOMPARE(t->LBLIDtRS + u'/' + t->LBLCRS, QStringLiteral("8/5"));
        // The period is preset; the search is offered.
        QCOMPARE(t->CMBDATA->currentText(), QStringLiteral("PERIODO"));
        QVERIFY(!t->CMBFILTRO->isEnabled());
        QVERIFY(t->BTPESQUISAR->isVisible());

        // An account without bank data keeps its name and empties the bank's.
        teste::escolher(t->CMBNOME_CONTA, QStringLiteral("CAIXA TESTE"));
        QCOMPARE(t->LBLNOMECTA_CORRENTE->text(), QStringLiteral("CAIXA TESTE-7"));
        QCOMPARE(t->LBLINSTITUICAO->text(), QString());
        QCOMPARE(t->LBLENDERECO_AGENCIA->text(), QString());

        // Back to the choice: no account is chosen, and the search takes every account's
        // live movements of the period, the transfer's two sides among them.
        QTest::mouseClick(t->LBLAGENCIA, Qt::LeftButton);
        QCOMPARE(t->LBLcCTA, QString());
        QVERIFY(t->FRACONTA_MOVIMENTO->isVisible());
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"));
        t->BTPESQUISAR->click();
        QVERIFY(servicos().mensagens.textos().isEmpty());
        const QString todas = fx::um(QStringLiteral("SELECT COUNT(*) FROM FIN_CONTA_MOVE WHERE SIT_REG <> 'X' "
                                                    "AND DT_MOVE BETWEEN '2024-01-01' AND '2024-03-31'"));
        QVERIFY(todas.toInt() > fx::um(QStringLiteral("SELECT COUNT(*) FROM FIN_CONTA_MOVE WHERE SIT_REG <> 'X' "
                                                      "AND cCTA = 1 AND DT_MOVE BETWEEN '2024-01-01' AND '2024-03-31'"))
                                     .toInt());
        QCOMPARE(QString::number(t->GRIDDADOS->linhasDados()), todas);
        int transferencia = 0;
        for (int l = 1; l <= t->GRIDDADOS->linhasDados(); ++l)
            if (t->GRIDDADOS->texto(l, 6) == u"TED 55")
                ++transferencia;
        QCOMPARE(transferencia, 2);
    }

    // An account deleted since the list was filled, chosen after another: told, and
    // the name, agency and bank of the account shown before do not stand beside it.
    void contaSumidaDepoisDeOutra()
    {
        auto t = abrir();
        teste::escolher(t->CMBSEL, QStringLiteral("EXTRATO DO PERIODO"));
        teste::escolher(t->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        QCOMPARE(t->LBLINSTITUICAO->text(), QStringLiteral("BB AGENCIA SE"));
        fx::rodar(QStringLiteral("UPDATE FIN_CONTA SET SIT_REG = 'X' WHERE cCTA = 4"));
        const auto repor =
            qScopeGuard([] { fx::rodar(QStringLiteral("UPDATE FIN_CONTA SET SIT_REG = 'E' WHERE cCTA = 4")); });
        servicos().mensagens.limpar();
        teste::escolher(t->CMBNOME_CONTA, QStringLiteral("CONTA LONGA"));
        QCOMPARE(servicos().mensagens.textos(), QStringList{QStringLiteral("NAO HA DADOS NA TABELA !")});
        for (QLabel *l : {t->LBLNOMECTA_CORRENTE, t->LBLAGENCIA, t->LBLFANTASIABCO, t->LBLAGBCO, t->LBLINSTITUICAO,
                          t->LBLGERENTE, t->LBLENDERECO_AGENCIA, t->LBLTELAGENCIA, t->LBLNR_BCO, t->LBLFANTASIA_BANCO})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + u": " + l->text()));
        // Nor the earlier holder's party: it would count as a search parameter.
        QVERIFY(t->LBLCRS.isEmpty());
        QVERIFY(t->LBLIDtRS.isEmpty());
    }

    // Where no date kind is asked for, the account's holder is the search's one
    // parameter: a deleted account chosen after another has none, and the search
    // is refused as it is when that account is chosen first.
    void contaSumidaDepoisDeOutraSemParametro()
    {
        auto t = abrir();
        teste::escolher(t->CMBSEL, QStringLiteral("EXTRATO POR DATA"));
        teste::escolher(t->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        QVERIFY(!t->LBLCRS.isEmpty());
        fx::rodar(QStringLiteral("UPDATE FIN_CONTA SET SIT_REG = 'X' WHERE cCTA = 4"));
        const auto repor =
            qScopeGuard([] { fx::rodar(QStringLiteral("UPDATE FIN_CONTA SET SIT_REG = 'E' WHERE cCTA = 4")); });
        teste::escolher(t->CMBNOME_CONTA, QStringLiteral("CONTA LONGA"));
        servicos().mensagens.limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{QStringLiteral("E NECESSARIO INFORMAR UM PARAMETRO DE PESQUISA ,PARA DAR INICIO A BUSCA.")});
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
    }

    // The bank's address and phone as the panel joins them, and the account's name
    // with its check digit: a missing street shows nothing, a missing number drops
    // the complement too, a phone without its city's area code stands alone, and
    // no phone shows nothing however the city is coded.
    void textosDaContaEDoBanco_data()
    {
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<QString>("fone");
        QTest::newRow("completo") << QString() << QStringLiteral("BANCO TESTE-7")
                                  << QStringLiteral("PRACA DA SE-100-TERREO") << QStringLiteral("11-3000-0000");
        QTest::newRow("sem numero")
            << QStringLiteral("UPDATE sis_rs_instituicao_financeira SET NUMERO = NULL WHERE CRS = 601")
            << QStringLiteral("BANCO TESTE-7") << QStringLiteral("PRACA DA SE") << QStringLiteral("11-3000-0000");
        QTest::newRow("sem complemento")
            << QStringLiteral("UPDATE sis_rs_instituicao_financeira SET COMPLEMENTO = NULL WHERE CRS = 601")
            << QStringLiteral("BANCO TESTE-7") << QStringLiteral("PRACA DA SE-100") << QStringLiteral("11-3000-0000");
        QTest::newRow("sem rua") << QStringLiteral("UPDATE ZTR_CEP SET ENDERECO = NULL WHERE IDcep = 9001")
                                 << QStringLiteral("BANCO TESTE-7") << QString() << QStringLiteral("11-3000-0000");
        QTest::newRow("sem ddd") << QStringLiteral("UPDATE ztr_cidade_ddd SET cMun = 1 WHERE cMun = 3550308")
                                 << QStringLiteral("BANCO TESTE-7") << QStringLiteral("PRACA DA SE-100-TERREO")
                                 << QStringLiteral("3000-0000");
        QTest::newRow("sem fone")
            << QStringLiteral("UPDATE sis_rs_instituicao_financeira SET TELEFONE = NULL WHERE CRS = 601")
            << QStringLiteral("BANCO TESTE-7") << QStringLiteral("PRACA DA SE-100-TERREO") << QString();
        QTest::newRow("sem digito") << QStringLiteral("UPDATE FIN_CONTA SET DV_CTA = NULL WHERE cCTA = 1")
                                    << QStringLiteral("BANCO TESTE-") << QStringLiteral("PRACA DA SE-100-TERREO")
                                    << QStringLiteral("11-3000-0000");
    }
    void textosDaContaEDoBanco()
    {
        QFETCH(QString, mudanca);
        QFETCH(QString, nome);
        QFETCH(QString, endereco);
        QFETCH(QString, fone);
        if (!mudanca.isEmpty())
            fx::rodar(mudanca);
        const auto repor = qScopeGuard([] {
            fx::rodar(QStringLiteral(
                "UPDATE sis_rs_instituicao_financeira SET NUMERO = '100', COMPLEMENTO = 'TERREO', "
                "TELEFONE = '3000-0000' WHERE CRS = 601;"
                "UPDATE ZTR_CEP SET ENDERECO = 'PRACA DA SE' WHERE IDcep = 9001;"
                "UPDATE ztr_cidade_ddd SET cMun = 3550308 WHERE cMun = 1;"
                "UPDATE FIN_CONTA SET DV_CTA = '7' WHERE cCTA = 1"));
        });
        auto t = abrir();
        teste::escolher(t->CMBSEL, QStringLiteral("EXTRATO DO PERIODO"));
        teste::escolher(t->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE((QStringList{t->LBLNOMECTA_CORRENTE->text(), t->LBLENDERECO_AGENCIA->text(),
                              t->LBLTELAGENCIA->text()}),
                 (QStringList{nome, endereco, fone}));
    }

    // The movements of account 1 by date filter and order: only account 1's live
    // movements, deposits positive and withdrawals negative, summed to the cent.
    void listaPorFiltro_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("data1");
        QTest::addColumn<QString>("data2");
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<QString>("total");

        const QString trimestre = QStringLiteral(
            "10/01/2024|FORNECEDOR TESTE|-333,33|DESPESA;10/01/2024|FORNECEDOR TESTE|-333,33|DESPESA;"
            "10/01/2024|FORNECEDOR TESTE|-333,34|DESPESA;05/02/2024|CLIENTE TESTE|500,00|RECEITA;"
            "15/03/2024|FORNECEDOR TESTE|-300,00|DESPESA;20/03/2024|TRANSFERENCIA CONTA 2|-120,00|TRANSFERENCIA;"
            "25/03/2024|CAIXA LOJA|80,00|RECEITA;31/03/2024||50,00|");
        const QString extrato = QStringLiteral("EXTRATO DA CONTA CORRENTE");
        QTest::newRow("period of the quarter") << extrato << "PERIODO" << "01/01/2024" << "31/03/2024"
                                               << "Data da Movimentação" << trimestre << "-790,00";
        QTest::newRow("month and year") << extrato << "MES/ANO" << "03/2024" << "" << "Data da Movimentação"
                                        << QStringLiteral("15/03/2024|FORNECEDOR TESTE|-300,00|DESPESA;"
                                                          "20/03/2024|TRANSFERENCIA CONTA 2|-120,00|TRANSFERENCIA;"
                                                          "25/03/2024|CAIXA LOJA|80,00|RECEITA;31/03/2024||50,00|")
                                        << "-290,00";
        QTest::newRow("one day") << extrato << "DIA/MES/ANO" << "10/01/2024" << "" << "Data da Movimentação"
                                 << QStringLiteral("10/01/2024|FORNECEDOR TESTE|-333,33|DESPESA;"
                                                   "10/01/2024|FORNECEDOR TESTE|-333,33|DESPESA;"
                                                   "10/01/2024|FORNECEDOR TESTE|-333,34|DESPESA")
                                 << "-1.000,00";
        QTest::newRow("period includes both ends")
            << QStringLiteral("EXTRATO DO PERIODO") << "PERIODO" << "15/03/2024" << "25/03/2024"
            << "Data da Movimentação"
            << QStringLiteral("15/03/2024|FORNECEDOR TESTE|-300,00|DESPESA;"
                              "20/03/2024|TRANSFERENCIA CONTA 2|-120,00|TRANSFERENCIA;25/03/2024|CAIXA LOJA|80,00|RECEITA")
            << "-340,00";
        QTest::newRow("by party name") << QStringLiteral("EXTRATO DETALHADO") << "PERIODO" << "01/01/2024"
                                       << "31/03/2024" << "Razão Social"
                                       << QStringLiteral(
                                              "31/03/2024||50,00|;25/03/2024|CAIXA LOJA|80,00|RECEITA;"
                                              "05/02/2024|CLIENTE TESTE|500,00|RECEITA;"
                                              "10/01/2024|FORNECEDOR TESTE|-333,33|DESPESA;"
                                              "10/01/2024|FORNECEDOR TESTE|-333,33|DESPESA;"
                                              "10/01/2024|FORNECEDOR TESTE|-333,34|DESPESA;"
                                              "15/03/2024|FORNECEDOR TESTE|-300,00|DESPESA;"
                                              "20/03/2024|TRANSFERENCIA CONTA 2|-120,00|TRANSFERENCIA")
                                       << "-790,00";
        QTest::newRow("free date column") << QStringLiteral("EXTRATO POR DATA") << "DIA/MES/ANO" << "05/02/2024" << ""
                                          << "Data da Movimentação"
                                          << QStringLiteral("05/02/2024|CLIENTE TESTE|500,00|RECEITA") << "500,00";
        // The step's date and value narrow the list to the movement of that day and amount.
        QTest::newRow("date and value step")
            << QStringLiteral("MOVIMENTAÇÃO POR DATA E VALOR") << "" << "15/03/2024" << "300,00" << "Data da Movimentação"
            << QStringLiteral("15/03/2024|FORNECEDOR TESTE|-300,00|DESPESA") << "-300,00";
    }

    // A value typed with a third decimal is no movement's amount: the search of the
    // date and value step lists nothing, where the value left out would list the day.
    void valorComTresCasasNadaLista()
    {
        auto t = abrir();
        conta(*t, QStringLiteral("MOVIMENTAÇÃO POR DATA E VALOR"), QStringLiteral("BANCO TESTE"));
        QVERIFY(t->FRAVALOR->isVisible());
        t->MSKDT_MOVE->setText(QStringLiteral("15/03/2024"));
        t->TXTVALOR->setText(QStringLiteral("300,005"));
        servicos().mensagens.limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{QStringLiteral("NÃO OCORREU SELEÇÃO DOS ITEMS SELECIONADOS")});
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
    }

    void listaPorFiltro()
    {
        QFETCH(QString, passo);
        QFETCH(QString, tipo);
        QFETCH(QString, data1);
        QFETCH(QString, data2);
        QFETCH(QString, ordem);
        QFETCH(QString, esperado);
        QFETCH(QString, total);
        auto t = abrir();
        conta(*t, passo, QStringLiteral("BANCO TESTE"));
        if (passo == u"EXTRATO POR DATA")
            teste::escolher(t->CMBFILTRO, QStringLiteral("Data Move"));
        if (tipo.isEmpty()) {
            QVERIFY(t->FRAVALOR->isVisible());
            QCOMPARE(t->MSKDT_MOVE->text(), QStringLiteral("02/04/2024"));
            t->MSKDT_MOVE->setText(data1);
            t->TXTVALOR->setText(data2);
        } else if (tipo == u"PERIODO") {
            periodo(*t, data1, data2);
        } else {
            teste::escolher(t->CMBDATA, tipo);
            t->MSKDATA->setText(data1);
        }
        teste::escolher(t->CMBORDENAR, ordem);
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(linhas(t->GRIDDADOS, {1, 2, 3, 11}), esperado);
        QCOMPARE(soma(t->GRIDDADOS, 3), total);
        QCOMPARE(t->LBLITENSELECIONADOS->text(),
                 QStringLiteral("Foram selecionados >> %1 Items").arg(t->GRIDDADOS->linhasDados()));
        QCOMPARE(t->TABGERAL->currentIndex(), 7);
        QVERIFY(t->BTIMPRIMIR->isVisible());
        QVERIFY(t->BTEXCEL->isVisible());
        QVERIFY(!t->BTPESQUISAR->isVisible());
    }

    // Each row's every cell has the colour of its settlement kind; the other
    // columns show the movement's own documents, operation and keys.
    void coresEColunas()
    {
        auto t = trimestre();
        const ui::Grade *g = t->GRIDDADOS;
        QCOMPARE(g->colunas(), 13);
        QCOMPARE(g->texto(0, 0), QStringLiteral("NR NOVE"));
        const std::pair<const char *, QColor> cores[] = {{"-300,00", QColor(255, 255, 128)},
                                                         {"500,00", QColor(0, 255, 0)},
                                                         {"-120,00", QColor(255, 128, 0)},
                                                         {"50,00", QColor(255, 192, 192)}};
        for (const auto &[valor, cor] : cores) {
            const int l = linhaDoValor(g, QString::fromLatin1(valor));
            QVERIFY(l > 0);
            for (int c = 0; c < g->colunas(); ++c)
                QCOMPARE(g->corFundo(l, c), cor);
        }
        const int transferencia = linhaDoValor(g, QStringLiteral("-120,00"));
        QCOMPARE(g->texto(transferencia, 6), QStringLiteral("TED 55"));
        QCOMPARE(g->texto(transferencia, 8), QStringLiteral("CREDITO C.CORRENTE"));
        QVERIFY(!g->texto(transferencia, 9).isEmpty());
        QCOMPARE(g->texto(transferencia, 10), QString());
        QCOMPARE(g->texto(transferencia, 12), QString::number(baixaTransferencia_));
        const int semBaixa = linhaDoValor(g, QStringLiteral("50,00"));
        QCOMPARE(g->texto(semBaixa, 12), QString());
        QCOMPARE(g->texto(semBaixa, 6), QStringLiteral("DEPOSITO COFRE"));
    }

    // The settlement's own operation narrows the list: movements without a
    // settlement, or whose settlement names no operation, are left out.
    void operacaoDaBaixa()
    {
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        QVERIFY(t->TABGERAL->isTabVisible(1));
        QVERIFY(t->TABGERAL->isTabVisible(2));
        QVERIFY(!t->FRAPAGAMENTO_COBRANCA->isVisible());
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"));
        teste::escolher(t->CMBPAGAMENTO, QStringLiteral("DINHEIRO"));
        QCOMPARE(t->LBLOPFI, QStringLiteral("14"));
        t->BTPESQUISAR->click();
        QCOMPARE(linhas(t->GRIDDADOS, {1, 2, 3, 11}), QStringLiteral("25/03/2024|CAIXA LOJA|80,00|RECEITA"));

        QTest::mouseClick(t->findChild<QLabel *>(QStringLiteral("LBLMPAGTO")), Qt::LeftButton);
        QCOMPARE(t->LBLOPFI, QString());
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->BTIMPRIMIR->isVisible());
        QVERIFY(!t->TABGERAL->isTabVisible(7));
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 8);
    }

    // Text typed over a picked operation gives the pick up: the code left behind would
    // narrow the next search by an operation the box no longer shows.
    void operacaoDigitadaSobreAEscolhida()
    {
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"));
        teste::escolher(t->CMBPAGAMENTO, QStringLiteral("DINHEIRO"));
        QCOMPARE(t->LBLOPFI, QStringLiteral("14"));
        t->BTPESQUISAR->click();
        QCOMPARE(linhas(t->GRIDDADOS, {1, 2, 3, 11}), QStringLiteral("25/03/2024|CAIXA LOJA|80,00|RECEITA"));
        QVERIFY(!t->BTPESQUISAR->isVisible());

        t->CMBPAGAMENTO->setFocus();
        t->CMBPAGAMENTO->lineEdit()->selectAll();
        QTest::keyClicks(t->CMBPAGAMENTO, QStringLiteral("XYZ"));
        QCOMPARE(t->CMBPAGAMENTO->currentText(), QStringLiteral("XYZ"));
        QCOMPARE(t->LBLOPFI, QString());
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->BTIMPRIMIR->isVisible());
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 8);
    }

    // A party chosen in the party filter is bound as typed (an apostrophe included),
    // counts as a search parameter and narrows the list to the movements whose
    // settlement paid its titles: client 100's receivable received on 05/02.
    void parteDaPesquisa()
    {
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), QStringLiteral("CLIENTE"));
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, QStringLiteral("D'ÁVILA COMERCIO LTDA"));
        QCOMPARE(t->LBLCRS, QStringLiteral("100"));
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), QStringLiteral("D'ÁVILA COMERCIO LTDA"));
        // The chosen party by its name alone, its frame in the place of the frame
        // "RAZÃO SOCIAL" of the two lists.
        QVERIFY(!t->PAINEL->FRAMOSTRARRS->isHidden());
        QVERIFY(t->PAINEL->LBLTIPORAZAO->isHidden());
        QCOMPARE(t->FRARAZAOSOCIAL->title(), QStringLiteral("RAZÃO SOCIAL"));
        QVERIFY(t->FRARAZAOSOCIAL->isHidden());
        QVERIFY(!t->FRARAZAOSOCIAL->isAncestorOf(t->PAINEL->FRAMOSTRARRS));
        QVERIFY(t->FRARAZAOSOCIAL->isAncestorOf(t->PAINEL->CMBRAZAOSOCIAL));
        QVERIFY(t->BTPESQUISAR->isVisible());
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"));
        t->BTPESQUISAR->click();
        QCOMPARE(linhas(t->GRIDDADOS, {1, 2, 3, 11}), QStringLiteral("05/02/2024|CLIENTE TESTE|500,00|RECEITA"));
        QVERIFY(servicos().mensagens.textos().isEmpty());
    }

    // Giving up the party a search was narrowed by, by its name or by the type's
    // caption, asks for a new search: the button comes back, the party's list can
    // no longer be printed or exported, and the next search lists every party.
    void parteLargadaPedePesquisa_data()
    {
        QTest::addColumn<QString>("rotulo");
        QTest::newRow("nome") << QStringLiteral("LBLRAZAOSOCIAL");
        QTest::newRow("legenda do tipo") << QStringLiteral("LBLTIPORS");
    }

    void parteLargadaPedePesquisa()
    {
        QFETCH(QString, rotulo);
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, QStringLiteral("D'ÁVILA COMERCIO LTDA"));
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"));
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QVERIFY(t->BTIMPRIMIR->isVisible());

        if (rotulo == u"LBLRAZAOSOCIAL") {
            QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        } else {
            t->PAINEL->FRAMOSTRARRS->hide();
            t->FRARAZAOSOCIAL->show();
            auto *legendaTipo = t->findChild<QLabel *>(QStringLiteral("LBLTIPORS"));
            QVERIFY(legendaTipo);
            QTest::mouseClick(legendaTipo, Qt::LeftButton);
        }
        QCOMPARE(t->LBLCRS, QString());
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->BTIMPRIMIR->isVisible());
        QVERIFY(!t->BTEXCEL->isVisible());
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 8);
    }

    // The type's caption beside the party lists gives the chosen party up: the code the
    // account's holder left is emptied and the names of the type shown come again.
    void legendaDoTipoDaParte()
    {
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        QCOMPARE(t->LBLCRS, QStringLiteral("5"));
        auto *legendaTipo = t->findChild<QLabel *>(QStringLiteral("LBLTIPORS"));
        QVERIFY(legendaTipo);
        QCOMPARE(legendaTipo->text(), QStringLiteral("TIPO RAZÃO :."));
        for (int p = 0; p < t->TABGERAL->count(); ++p)
            if (t->TABGERAL->widget(p)->isAncestorOf(legendaTipo))
                t->TABGERAL->setCurrentIndex(p);
        QVERIFY(legendaTipo->isVisible());
        retratar(*t, QStringLiteral("ctacorrente_pesquisar"));
        t->PAINEL->CMBRAZAOSOCIAL->clear();
        QTest::mouseClick(legendaTipo, Qt::LeftButton);
        QCOMPARE(t->LBLCRS, QString());
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), QStringLiteral("CLIENTE"));
        QVERIFY(t->PAINEL->CMBRAZAOSOCIAL->findText(QStringLiteral("D'ÁVILA COMERCIO LTDA")) >= 0);
        QVERIFY(t->PAINEL->FRARAZAO->isVisible());
        QVERIFY(!t->PAINEL->FRAMOSTRARRS->isVisible());
        QVERIFY(servicos().mensagens.textos().isEmpty());
    }

    // "+Detalhes": the kinds show their frames; inside them only what a movement or a
    // cash operation keeps is offered (deposit, withdrawal and settlement), the rest
    // stays hidden with its captions.
    void filtrosOferecidosDoDetalhe_data()
    {
        QTest::addColumn<QString>("tipoCombo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("quadro");
        QTest::addColumn<QString>("controles");
        QTest::addColumn<bool>("oferecidos");
        QTest::newRow("deposito") << "CMBTIPO_MOVE" << "DEPOSITO" << "FRAMOVE_DEPOSITO"
                                  << "LBLMTIPO_DEPO|CMBESPECIE_DEPO|CMBTIPO_DEPO|LBLMNR_DEPO|TXTNR_DEPO" << true;
        QTest::newRow("saque") << "CMBTIPO_MOVE" << "SAQUE" << "FRAMOVE_SAQUE"
                               << "LBLMTIPO_SAQUE|CMBESPECIE_SAQUE|CMBTIPO_SAQUE|LBLMNR_SAQUE|TXTNR_SAQUE" << true;
        QTest::newRow("transferencia")
            << "CMBTIPO_MOVE" << "TRANSFERENCIA" << "FRAMOVE_TRANSFERENCIA"
            << "LBLMTIPO_TRANSF|CMBESPECIE_TRANSF|CMBTIPO_TRANSF|LBLMNR_TRANSF|TXTNR_TRANSF" << false;
        QTest::newRow("caixa") << "CMBTIPO_OPCX" << "MOVIMENTAÇÃO CAIXA" << "FRAOPCX_CAIXA"
                               << "LBLMTIPO_CX|CMBTIPO_CX|LBLMnCX|TXTnCX" << false;
        QTest::newRow("conciliacao") << "CMBTIPO_OPCX" << "CONCILIAÇÃO BANCARIA" << "FRAOPCX_CONCILIACAO"
                                     << "LBLMTIPO_Cbca|CMBTIPO_Cbca|LBLMnCbca|TXTnCbca" << false;
        QTest::newRow("baixa") << "" << "" << "FRAOPCX_BAIXA"
                               << "LBLMTIPO_BAIXA|CMBTIPO_BAIXA|LBLMNR_BAIXA|TXTnBAIXA|MSKDT_BAIXA" << true;
    }
    void filtrosOferecidosDoDetalhe()
    {
        QFETCH(QString, tipoCombo);
        QFETCH(QString, tipo);
        QFETCH(QString, quadro);
        QFETCH(QString, controles);
        QFETCH(bool, oferecidos);
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        auto *q = t->findChild<QGroupBox *>(quadro);
        QVERIFY(q);
        if (!tipo.isEmpty()) {
            auto *c = t->findChild<QComboBox *>(tipoCombo);
            QVERIFY(c);
            teste::escolher(c, tipo);
            QVERIFY(q->isVisibleTo(q->parentWidget()));
        }
        for (const QString &nome : controles.split(u'|')) {
            auto *w = t->findChild<QWidget *>(nome);
            QVERIFY2(w && q->isAncestorOf(w), qPrintable(nome));
            QVERIFY2(w->isVisibleTo(q) == oferecidos, qPrintable(nome));
        }
    }

    // A species or kind chosen again refills the list under it, which then shows none:
    // the code picked in that list goes too, or the list of movements would be narrowed
    // by a species or type no longer in sight.
    void codigoEsquecidoComALista_data()
    {
        QTest::addColumn<QString>("tipoCombo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("acima");     // the species picked first, if any
        QTest::addColumn<QString>("acimaItem");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<QString>("deNovo");    // the list chosen again, and its item
        QTest::addColumn<QString>("deNovoItem");
        QTest::addColumn<QString>("outroItem"); // picked afterwards in the refilled list
        QTest::addColumn<QString>("outroCodigo");
        QTest::newRow("deposit type, species again")
            << "CMBTIPO_MOVE" << "DEPOSITO" << "CMBESPECIE_DEPO" << "DINHEIRO" << "CMBTIPO_DEPO"
            << "DEPOSITO EM DINHEIRO" << "1" << "CMBESPECIE_DEPO" << "CHEQUE" << "DEPOSITO EM CHEQUE" << "2";
        QTest::newRow("withdrawal type, species again")
            << "CMBTIPO_MOVE" << "SAQUE" << "CMBESPECIE_SAQUE" << "DINHEIRO" << "CMBTIPO_SAQUE" << "SAQUE EM DINHEIRO"
            << "1" << "CMBESPECIE_SAQUE" << "CHEQUE" << "CHEQUE COMPENSADO" << "3";
        QTest::newRow("deposit species, kind again") << "CMBTIPO_MOVE" << "DEPOSITO" << "" << "" << "CMBESPECIE_DEPO"
                                                     << "CHEQUE" << "2" << "CMBTIPO_MOVE" << "DEPOSITO" << "CHEQUE"
                                                     << "2";
        QTest::newRow("withdrawal species, kind again") << "CMBTIPO_MOVE" << "SAQUE" << "" << "" << "CMBESPECIE_SAQUE"
                                                        << "CHEQUE" << "3" << "CMBTIPO_MOVE" << "SAQUE" << "CHEQUE"
                                                        << "3";
        QTest::newRow("settlement type, kind again")
            << "CMBTIPO_OPCX" << "CTRL DE BAIXA" << "" << "" << "CMBTIPO_BAIXA" << "DESPESA" << "2" << "CMBTIPO_OPCX"
            << "CTRL DE BAIXA" << "DESPESA" << "2";
    }
    void codigoEsquecidoComALista()
    {
        QFETCH(QString, tipoCombo);
        QFETCH(QString, tipo);
        QFETCH(QString, acima);
        QFETCH(QString, acimaItem);
        QFETCH(QString, lista);
        QFETCH(QString, item);
        QFETCH(QString, esperado);
        QFETCH(QString, deNovo);
        QFETCH(QString, deNovoItem);
        QFETCH(QString, outroItem);
        QFETCH(QString, outroCodigo);
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        const std::map<QString, const QString *> codigos{
            {QStringLiteral("CMBTIPO_DEPO"), &t->LBLIDtDEPO},     {QStringLiteral("CMBTIPO_SAQUE"), &t->LBLIDtSAQUE},
            {QStringLiteral("CMBESPECIE_DEPO"), &t->LBLIDeDEPO},  {QStringLiteral("CMBESPECIE_SAQUE"), &t->LBLIDeSAQUE},
            {QStringLiteral("CMBTIPO_BAIXA"), &t->LBLIDtBX}};
        const QString &codigo = *codigos.at(lista);
        const auto combo = [&t](const QString &nome) {
            auto *c = t->findChild<QComboBox *>(nome);
            if (!c)
                qFatal("no list %s", qPrintable(nome));
            return c;
        };
        teste::escolher(combo(tipoCombo), tipo);
        if (!acima.isEmpty())
            teste::escolher(combo(acima), acimaItem);
        teste::escolher(combo(lista), item);
        QCOMPARE(codigo, esperado);
        teste::escolher(combo(deNovo), deNovoItem);
        QCOMPARE(combo(lista)->currentText(), QString());
        QVERIFY(codigo.isEmpty());
        teste::escolher(combo(lista), outroItem);
        QCOMPARE(codigo, outroCodigo);
    }

    // The settlement frame's date box stands under its caption.
    void dataDaBaixaSobALegenda()
    {
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        auto *combo = t->findChild<QComboBox *>(QStringLiteral("CMBTIPO_OPCX"));
        auto *data = t->findChild<QWidget *>(QStringLiteral("MSKDT_BAIXA"));
        QVERIFY(combo && data);
        for (int p = 0; p < t->TABGERAL->count(); ++p)
            if (t->TABGERAL->widget(p)->isAncestorOf(combo))
                t->TABGERAL->setCurrentIndex(p);
        teste::escolher(combo, QStringLiteral("CTRL DE BAIXA"));
        QVERIFY(data->isVisible());
        QCOMPARE(teste::legendaSobre(data, QStringLiteral("DATA DA BAIXA")), QString());
    }

    // The party type and name are picked from their lists: a typed key changes
    // neither the type nor the names it lists, and picks no party.
    void tipoDaParteSemDigitacao()
    {
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), QStringLiteral("CLIENTE"));
        t->PAINEL->CMBRAZAOSOCIAL->clear();
        t->PAINEL->CMBRAZAOSOCIAL->addItem(QStringLiteral("NOME ANTERIOR"));
        QTest::keyClick(t->PAINEL->CMBTIPORAZAO, 'F');
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), QStringLiteral("CLIENTE"));
        QCOMPARE(t->PAINEL->CMBRAZAOSOCIAL->count(), 1);
        QCOMPARE(t->PAINEL->CMBRAZAOSOCIAL->itemText(0), QStringLiteral("NOME ANTERIOR"));
        // Nor does a typed letter pick a party from the names.
        t->PAINEL->CMBTIPORAZAO_Click();
        const QString antes = t->LBLCRS;
        QTest::keyClick(t->PAINEL->CMBRAZAOSOCIAL, 'D');
        QTest::keyClick(t->PAINEL->CMBRAZAOSOCIAL, Qt::Key_Down);
        QCOMPARE(t->LBLCRS, antes);
        QCOMPARE(t->PAINEL->CMBRAZAOSOCIAL->currentIndex(), -1);
        QVERIFY(!t->PAINEL->FRARAZAO->isHidden());
        // The invoice-note model is picked from its list only.
        t->CMBMODELO_NFFATURA->setCurrentIndex(-1);
        QTest::keyClick(t->CMBMODELO_NFFATURA, Qt::Key_Down);
        QTest::keyClick(t->CMBMODELO_NFFATURA, 'N');
        QCOMPARE(t->CMBMODELO_NFFATURA->currentIndex(), -1);
        QVERIFY(t->LBLmDFat.isEmpty());
    }

    // Going back to the party lists refills the type's names as the type choice does:
    // a failure there is recorded under the type choice's tag and name.
    void voltaAsListasComEtiquetaDoTipo()
    {
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, QStringLiteral("D'ÁVILA COMERCIO LTDA"));
        for (int p = 0; p < t->TABGERAL->count(); ++p)
            if (t->TABGERAL->widget(p)->isAncestorOf(t->PAINEL))
                t->TABGERAL->setCurrentIndex(p);
        QVERIFY(t->PAINEL->LBLRAZAOSOCIAL->isVisible());
        teste::limparRegistroErros();
        servicos().limpar();
        fx::rodar(QStringLiteral("RENAME TABLE SIS_RS_CLIENTE TO tst_cliente_fora"));
        QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        fx::rodar(QStringLiteral("RENAME TABLE tst_cliente_fora TO SIS_RS_CLIENTE"));
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{QStringLiteral("F-0052-00526"), QStringLiteral("CMBTIPORAZAO_Click")}));
        servicos().limpar();
    }

    // Each filter of the search pages narrows the detailed statement of the quarter.
    // The movement's date, value and document boxes of the search pages: what each
    // key does, and what leaving each box does to the search already shown.
    void teclasDosFiltrosDoMovimento_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("pesquisaDeNovo");
        QTest::newRow("valor: Enter nada faz") << "TXTvPago" << "12,5" << int(Qt::Key_Return) << "12,5" << false;
        QTest::newRow("valor: uma virgula, nenhum ponto") << "TXTvPago" << "1,2,3.4a" << 0 << "1,234" << false;
        QTest::newRow("data: Enter refaz") << "MSKDT_PAGO" << "" << int(Qt::Key_Return) << "__/__/____" << true;
        QTest::newRow("documento: Enter refaz") << "TXTDOCUMENTO" << "" << int(Qt::Key_Return) << "" << true;
        QTest::newRow("documento: letras e virgula, sem ponto")
            << "TXTDOCUMENTO" << "TED,5.5" << 0 << "TED,55" << false;
    }

    void teclasDosFiltrosDoMovimento()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(int, tecla);
        QFETCH(QString, texto);
        QFETCH(bool, pesquisaDeNovo);
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"));
        t->BTPESQUISAR->click();
        QVERIFY(!t->BTPESQUISAR->isVisible());
        auto *w = t->findChild<QWidget *>(caixa);
        QVERIFY(w);
        if (!digitado.isEmpty())
            QTest::keyClicks(w, digitado);
        if (tecla)
            QTest::keyClick(w, Qt::Key(tecla));
        const QString lido = caixa == u"MSKDT_PAGO" ? static_cast<ui::CaixaMascara *>(w)->texto()
                                                   : static_cast<QLineEdit *>(w)->text();
        QCOMPARE(lido, texto);
        QCOMPARE(t->BTPESQUISAR->isVisible(), pesquisaDeNovo);
    }

    // Leaving the movement's date: nothing untouched, a wrong day refused and emptied
    // without touching the search, a right one offers the search again.
    void saidaDaDataDoMovimento_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<bool>("pesquisaDeNovo");
        QTest::addColumn<int>("mensagens");
        QTest::newRow("intocada") << "" << "__/__/____" << false << 0;
        QTest::newRow("recusada") << "31022024" << "__/__/____" << false << 1;
        QTest::newRow("valida") << "25032024" << "25/03/2024" << true << 0;
    }

    void saidaDaDataDoMovimento()
    {
        QFETCH(QString, data);
        QFETCH(QString, fica);
        QFETCH(bool, pesquisaDeNovo);
        QFETCH(int, mensagens);
        auto t = abrir();
        QApplication::setActiveWindow(t.get());
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"));
        t->BTPESQUISAR->click();
        servicos().limpar();
        t->TABGERAL->setTabVisible(1, true);
        t->TABGERAL->setCurrentIndex(1);
        t->MSKDT_PAGO->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(t->MSKDT_PAGO->hasFocus());
        if (!data.isEmpty())
            QTest::keyClicks(t->MSKDT_PAGO, data);
        t->TXTvPago->setFocus(Qt::OtherFocusReason);
        QCOMPARE(t->MSKDT_PAGO->texto(), fica);
        QCOMPARE(servicos().mensagens.textos().size(), mensagens);
        QCOMPARE(t->BTPESQUISAR->isVisibleTo(t.get()), pesquisaDeNovo);
    }

    // The date and value boxes beside the account: a right date left there and Enter in
    // the value offer "Confirmar" and leave the search as it is; a wrong date is emptied;
    // a value left there offers the search again, an empty one nothing.
    void caixasDeDataEValorDaConta_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<bool>("confirmar");
        QTest::addColumn<bool>("pesquisaDeNovo");
        QTest::addColumn<int>("mensagens");
        // Whether the box keeps what the search used, to be erased by hand.
        QTest::addColumn<bool>("apagar");
        QTest::newRow("data intocada") << "MSKDT_MOVE" << "" << 0 << "__/__/____" << false << false << 0 << false;
        // Typed over the date searched and refused: emptied, it narrows no more.
        QTest::newRow("data recusada") << "MSKDT_MOVE" << "31022024" << 0 << "__/__/____" << false << true << 1
                                       << false;
        // The date narrows the statement: another one offers the search as well.
        QTest::newRow("data valida") << "MSKDT_MOVE" << "25032024" << 0 << "25/03/2024" << true << true << 0 << false;
        QTest::newRow("data apagada") << "MSKDT_MOVE" << "" << 0 << "__/__/____" << false << true << 0 << true;
        QTest::newRow("valor: Enter") << "TXTVALOR" << "12,5" << int(Qt::Key_Return) << "12,5" << true << true << 0
                                      << false;
        QTest::newRow("valor: uma virgula, nenhum ponto")
            << "TXTVALOR" << "1,2,3.4a" << 0 << "1,234" << false << true << 0 << false;
        // The value the statement was searched with, erased, narrows it no more.
        QTest::newRow("valor vazio") << "TXTVALOR" << "" << 0 << "" << false << true << 0 << true;
        QTest::newRow("valor intocado") << "TXTVALOR" << "" << 0 << "" << false << false << 0 << false;
    }

    void caixasDeDataEValorDaConta()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(int, tecla);
        QFETCH(QString, fica);
        QFETCH(bool, confirmar);
        QFETCH(bool, pesquisaDeNovo);
        QFETCH(int, mensagens);
        QFETCH(bool, apagar);
        auto t = abrir();
        QApplication::setActiveWindow(t.get());
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        conta(*t, QStringLiteral("MOVIMENTAÇÃO POR DATA E VALOR"), QStringLiteral("BANCO TESTE"));
        t->MSKDT_MOVE->setText(QStringLiteral("15/03/2024"));
        t->TXTVALOR->setText(QStringLiteral("300,00"));
        t->BTPESQUISAR->click();
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t.get()));
        servicos().limpar();
        t->TABGERAL->setCurrentIndex(0); // "Conta"
        QVERIFY(t->FRAVALOR->isVisible());
        if (!apagar) {
            // Emptied as the screen empties it, not by the user's hand.
            if (caixa == u"MSKDT_MOVE")
                t->MSKDT_MOVE->setText(QString());
            else
                t->TXTVALOR->setText(QString());
        }
        auto *w = t->findChild<QLineEdit *>(caixa);
        QVERIFY(w);
        w->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(w->hasFocus());
        if (apagar) {
            w->selectAll();
            QTest::keyClick(w, Qt::Key_Backspace);
        }
        // The date the step put in the box offered "Confirmar" when the focus left it.
        t->BtConfirmar->hide();
        servicos().limpar();
        if (!digitado.isEmpty())
            QTest::keyClicks(w, digitado);
        if (tecla)
            QTest::keyClick(w, Qt::Key(tecla));
        (caixa == u"MSKDT_MOVE" ? static_cast<QWidget *>(t->TXTVALOR) : static_cast<QWidget *>(t->MSKDT_MOVE))
            ->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(!w->hasFocus());
        const QString lido = caixa == u"MSKDT_MOVE" ? t->MSKDT_MOVE->texto() : t->TXTVALOR->text();
        QCOMPARE(lido, fica);
        QCOMPARE(servicos().mensagens.textos().size(), mensagens);
        QCOMPARE(t->BtConfirmar->isVisibleTo(t.get()), confirmar);
        QCOMPARE(t->BTPESQUISAR->isVisibleTo(t.get()), pesquisaDeNovo);
    }

    void filtrosDasPaginas_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("esperado");
        const QString cheques = QStringLiteral("15/03/2024|FORNECEDOR TESTE|-300,00|DESPESA");
        const QString transferencia = QStringLiteral("20/03/2024|TRANSFERENCIA CONTA 2|-120,00|TRANSFERENCIA");
        QTest::newRow("documento") << "documento" << transferencia;
        QTest::newRow("data do movimento") << "data" << QStringLiteral("25/03/2024|CAIXA LOJA|80,00|RECEITA");
        QTest::newRow("valor do movimento") << "valor" << cheques;
        QTest::newRow("numero do movimento") << "move" << QStringLiteral("31/03/2024||50,00|");
        QTest::newRow("numero da baixa") << "baixa" << cheques;
        QTest::newRow("tipo de baixa") << "tipoBaixa" << transferencia;
        QTest::newRow("duplicata paga") << "duplicata" << cheques;
        QTest::newRow("a mesma como fatura") << "duplicataComoFatura" << QString();
        QTest::newRow("nota fiscal") << "nota" << cheques;
        QTest::newRow("ordem de compra") << "ordem" << cheques;
        // An order number pasted with letters names no order, not the one of its digits.
        QTest::newRow("ordem colada com letras") << "ordemColada" << QString();
        // A pasted text that is no number is no movement's number: nothing is listed.
        for (const char *caixa : {"TXTNR_MOVE", "TXTNR_DEPO", "TXTNR_SAQUE", "TXTNR_OPCX", "TXTnBAIXA", "TXTNR_NFFAT",
                                  "TXTNR_DUPLFAT"})
            QTest::newRow(qPrintable(QStringLiteral("colado em ") + QLatin1String(caixa)))
                << QStringLiteral("colado:") + QLatin1String(caixa) << QString();
        // The value box takes digits and one comma: a minus or letters pasted in name
        // no movement's amount, so nothing is listed rather than the value ignored.
        QTest::newRow("valor colado com sinal") << "valorColado:-300,00" << QString();
        QTest::newRow("valor colado com letras") << "valorColado:300,00X" << QString();
    }
    void filtrosDasPaginas()
    {
        QFETCH(QString, filtro);
        QFETCH(QString, esperado);
        fx::rodar(QStringLiteral("DELETE FROM fin_despesa_nffatura WHERE NR_NFFat = 7788;"
                                 "DELETE FROM fin_despesa_ocf WHERE NR_OCF = 7789;"
                                 "INSERT INTO fin_despesa_nffatura (NR_DESPESA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) "
                                 "SELECT NR_DESPESA, 7788, '2024-03-01', 1, 'E' FROM fin_despesa_duplicata "
                                 "WHERE NR_DUPLICATA = %1;"
                                 "INSERT INTO fin_despesa_ocf (NR_DESPESA, NR_OCF) SELECT NR_DESPESA, 7789 "
                                 "FROM fin_despesa_duplicata WHERE NR_DUPLICATA = %1;")
                      .arg(duplicataCheques_));
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"));
        if (filtro == u"documento") {
            t->TXTDOCUMENTO->setText(QStringLiteral("TED 55"));
        } else if (filtro == u"data") {
            t->MSKDT_PAGO->setText(QStringLiteral("25/03/2024"));
        } else if (filtro == u"valor") {
            t->TXTvPago->setText(QStringLiteral("300,00"));
        } else if (filtro.startsWith(u"valorColado:")) {
            t->TXTvPago->setText(filtro.section(u':', 1));
        } else if (filtro == u"move") {
            t->TXTNR_MOVE->setText(fx::um(QStringLiteral("SELECT NR_MOVE FROM FIN_CONTA_MOVE WHERE cCTA = 1 "
                                                         "AND vDEPO = 50.00 AND SIT_REG = 'E'")));
        } else if (filtro == u"baixa") {
            // The settlement's number and type are offered under the settlement control.
            teste::escolher(t->CMBTIPO_OPCX, QStringLiteral("CTRL DE BAIXA"));
            t->TXTnBAIXA->setText(QString::number(baixaCheques_));
        } else if (filtro == u"tipoBaixa") {
            teste::escolher(t->CMBTIPO_OPCX, QStringLiteral("CTRL DE BAIXA"));
            t->LBLIDtBX = QStringLiteral("3");
        } else if (filtro == u"duplicata" || filtro == u"duplicataComoFatura") {
            (filtro == u"duplicata" ? t->OPTNFDUPLICATA : t->OPTNFFATURA)->setChecked(true);
            t->TXTNR_DUPLFAT->setText(QString::number(duplicataCheques_));
        } else if (filtro == u"nota") {
            t->TXTNR_NFFAT->setText(QStringLiteral("7788"));
        } else if (filtro == u"ordem" || filtro == u"ordemColada") {
            t->OPTNR_OC->setChecked(true);
            t->TXTOC->setText(filtro == u"ordem" ? QStringLiteral("7789") : QStringLiteral("7789AB"));
        } else if (filtro.startsWith(u"colado:")) {
            auto *caixa = t->findChild<QLineEdit *>(filtro.section(u':', 1));
            QVERIFY(caixa);
            // A deposit's or withdrawal's number is read under its own kind.
            if (caixa == t->TXTNR_DEPO)
                t->LBLIDtMove = QStringLiteral("1");
            else if (caixa == t->TXTNR_SAQUE)
                t->LBLIDtMove = QStringLiteral("2");
            else if (caixa == t->TXTnBAIXA)
                teste::escolher(t->CMBTIPO_OPCX, QStringLiteral("CTRL DE BAIXA"));
            caixa->setText(QStringLiteral("12A"));
        }
        t->BTPESQUISAR->click();
        QCOMPARE(linhas(t->GRIDDADOS, {1, 2, 3, 11}), esperado);
        if (esperado.isEmpty())
            QCOMPARE(servicos().mensagens.textos(),
                     QStringList{QStringLiteral("NÃO OCORREU SELEÇÃO DOS ITEMS SELECIONADOS")});
        fx::rodar(QStringLiteral("DELETE FROM fin_despesa_nffatura WHERE NR_NFFat = 7788;"
                                 "DELETE FROM fin_despesa_ocf WHERE NR_OCF = 7789;"));
    }

    // The caption of a movement's date, value or document empties its box and asks
    // for a new search, which no longer narrows by it; the date and value boxes take
    // the cursor back.
    void legendaDoFiltroLargaOFiltro_data()
    {
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<bool>("foco");
        QTest::newRow("data do movimento") << "LBLMDT_PAGO" << "MSKDT_PAGO" << true;
        QTest::newRow("valor do movimento") << "LBLMVALORPAGO" << "TXTvPago" << true;
        QTest::newRow("documento") << "LBLMDOCUMENTO" << "TXTDOCUMENTO" << false;
        QTest::newRow("numero do documento") << "LBLMNRDOC" << "TXTDOCUMENTO" << false;
    }
    void legendaDoFiltroLargaOFiltro()
    {
        QFETCH(QString, legenda);
        QFETCH(QString, caixa);
        QFETCH(bool, foco);
        auto t = abrir();
        QApplication::setActiveWindow(t.get());
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"));
        t->BTPESQUISAR->click();
        const int todas = t->GRIDDADOS->linhasDados();
        QVERIFY(todas > 1);
        // Typed as the user does: leaving the date or the value, or Enter in the
        // document, asks for the search again.
        t->TABGERAL->setTabVisible(1, true);
        t->TABGERAL->setCurrentIndex(1);
        auto *box = t->findChild<QWidget *>(caixa);
        QVERIFY(box);
        box->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(box->hasFocus());
        if (caixa == u"MSKDT_PAGO") {
            QTest::keyClicks(box, QStringLiteral("25032024"));
            t->TXTvPago->setFocus(Qt::OtherFocusReason);
        } else if (caixa == u"TXTvPago") {
            QTest::keyClicks(box, QStringLiteral("300,00"));
            t->MSKDT_PAGO->setFocus(Qt::OtherFocusReason);
        } else {
            QTest::keyClicks(box, QStringLiteral("TED 55"));
            QTest::keyClick(box, Qt::Key_Return);
        }
        QTRY_VERIFY(t->BTPESQUISAR->isVisibleTo(t.get()));
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QVERIFY(t->BTIMPRIMIR->isVisibleTo(t.get()));
        servicos().mensagens.limpar();
        auto *rotulo = t->findChild<QLabel *>(legenda);
        QVERIFY(rotulo);
        QTest::mouseClick(rotulo, Qt::LeftButton);
        if (caixa == u"MSKDT_PAGO")
            QVERIFY(t->MSKDT_PAGO->vazia());
        else
            QCOMPARE(t->findChild<QLineEdit *>(caixa)->text(), QString());
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t.get()));
        QVERIFY(!t->BTIMPRIMIR->isVisibleTo(t.get()));
        if (foco)
            QTRY_VERIFY(box->hasFocus());
        QVERIFY(servicos().mensagens.textos().isEmpty());
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), todas);
    }

    // A number the list narrows by, typed, searched and then emptied by hand, takes
    // the statement away and offers the search again; searched without it, passing
    // through the empty box changes nothing.
    void numeroEsvaziadoDepoisDaPesquisa_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::newRow("numero do movimento") << QStringLiteral("TXTNR_MOVE");
        QTest::newRow("numero da baixa") << QStringLiteral("TXTnBAIXA");
        QTest::newRow("duplicata paga") << QStringLiteral("TXTNR_DUPLFAT");
        QTest::newRow("nota fiscal") << QStringLiteral("TXTNR_NFFAT");
        QTest::newRow("documento") << QStringLiteral("TXTDOCUMENTO");
        QTest::newRow("data do movimento") << QStringLiteral("MSKDT_PAGO");
        QTest::newRow("valor do movimento") << QStringLiteral("TXTvPago");
    }
    void numeroEsvaziadoDepoisDaPesquisa()
    {
        QFETCH(QString, caixa);
        fx::rodar(QStringLiteral("DELETE FROM fin_despesa_nffatura WHERE NR_NFFat = 7788;"
                                 "INSERT INTO fin_despesa_nffatura (NR_DESPESA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) "
                                 "SELECT NR_DESPESA, 7788, '2024-03-01', 1, 'E' FROM fin_despesa_duplicata "
                                 "WHERE NR_DUPLICATA = %1;")
                      .arg(duplicataCheques_));
        const auto limpar =
            qScopeGuard([] { fx::rodar(QStringLiteral("DELETE FROM fin_despesa_nffatura WHERE NR_NFFat = 7788;")); });
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"));
        auto *box = t->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        const QString numero =
            caixa == u"TXTNR_MOVE"    ? fx::um(QStringLiteral("SELECT NR_MOVE FROM FIN_CONTA_MOVE WHERE cCTA = 1 "
                                                              "AND vDEPO = 50.00 AND SIT_REG = 'E'"))
            : caixa == u"TXTnBAIXA"   ? QString::number(baixaCheques_)
            : caixa == u"TXTNR_DUPLFAT" ? QString::number(duplicataCheques_)
            : caixa == u"TXTDOCUMENTO"  ? QStringLiteral("TED 55")
            : caixa == u"MSKDT_PAGO"    ? QStringLiteral("25032024")
            : caixa == u"TXTvPago"      ? QStringLiteral("300,00")
                                        : QStringLiteral("7788");
        if (caixa == u"TXTNR_DUPLFAT")
            t->OPTNFDUPLICATA->setChecked(true);
        else if (caixa == u"TXTnBAIXA")
            teste::escolher(t->CMBTIPO_OPCX, QStringLiteral("CTRL DE BAIXA"));
        QTest::keyClicks(box, numero);
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t.get()));
        QVERIFY(t->BTIMPRIMIR->isVisibleTo(t.get()));
        servicos().mensagens.limpar();
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &saida);
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t.get()));
        QVERIFY(!t->BTIMPRIMIR->isVisibleTo(t.get()));
        t->BTPESQUISAR->click();
        QVERIFY(t->GRIDDADOS->linhasDados() > 1);
        box->setFocus();
        QCoreApplication::sendEvent(box, &saida);
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t.get()));
        QVERIFY(t->BTIMPRIMIR->isVisibleTo(t.get()));
    }

    // After a search, a filter the statement was narrowed by changed on screen takes
    // the statement away and offers the search again: a note accepted or refused
    // over the searched one, a document typed over without Enter, a document kind.
    void filtroMudadoDepoisDaPesquisa_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<int>("mensagens");
        QTest::newRow("nota aceita") << QStringLiteral("nota aceita") << QStringLiteral("7791") << 0;
        QTest::newRow("nota recusada") << QStringLiteral("nota recusada") << QString() << 1;
        QTest::newRow("documento digitado") << QStringLiteral("documento") << QStringLiteral("TED 5") << 0;
        QTest::newRow("tipo de documento") << QStringLiteral("tipo") << QString() << 0;
        // The purchase order narrows the statement as well: typed over without Enter,
        // emptied by its caption or by the "Fatura" choice; and "Duplicata" empties the
        // paid bill's number and names the side it is looked for on.
        QTest::newRow("ordem digitada") << QStringLiteral("ordem") << QStringLiteral("778") << 0;
        QTest::newRow("legenda da ordem") << QStringLiteral("legendaOrdem") << QString() << 0;
        QTest::newRow("fatura escolhida") << QStringLiteral("fatura") << QString() << 0;
        QTest::newRow("duplicata escolhida") << QStringLiteral("duplicata") << QString() << 0;
    }
    void filtroMudadoDepoisDaPesquisa()
    {
        QFETCH(QString, caso);
        QFETCH(QString, fica);
        QFETCH(int, mensagens);
        fx::rodar(QStringLiteral("DELETE FROM fin_despesa_nffatura WHERE NR_NFFat = 7788;"
                                 "INSERT INTO fin_despesa_nffatura (NR_DESPESA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) "
                                 "SELECT NR_DESPESA, 7788, '2024-03-01', 1, 'E' FROM fin_despesa_duplicata "
                                 "WHERE NR_DUPLICATA = %1;")
                      .arg(duplicataCheques_));
        fx::rodar(QStringLiteral("INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) "
                                 "VALUES (0, 7791, '2024-03-01', 1, 'E');"
                                 "DELETE FROM fin_despesa_ocf WHERE NR_OCF = 7789;"
                                 "INSERT INTO fin_despesa_ocf (NR_DESPESA, NR_OCF) SELECT NR_DESPESA, 7789 "
                                 "FROM fin_despesa_duplicata WHERE NR_DUPLICATA = %1;")
                      .arg(duplicataCheques_));
        const auto limpar = qScopeGuard([] {
            fx::rodar(QStringLiteral("DELETE FROM fin_despesa_nffatura WHERE NR_NFFat = 7788;"
                                     "DELETE FROM fin_receita_nffatura WHERE NR_NFFat = 7791;"
                                     "DELETE FROM fin_despesa_ocf WHERE NR_OCF = 7789;"));
        });
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"));
        const bool ordem = caso == u"ordem" || caso == u"legendaOrdem" || caso == u"fatura";
        QLineEdit *box = caso.startsWith(u"nota") ? t->TXTNR_NFFAT
                         : ordem                  ? t->TXTOC
                         : caso == u"duplicata"   ? t->TXTNR_DUPLFAT
                                                  : t->TXTDOCUMENTO;
        if (caso == u"nota recusada") {
            box->setText(QStringLiteral("7788"));
        } else if (ordem) {
            t->OPTNR_OC->setChecked(true);
            box->setText(QStringLiteral("7789"));
        } else if (caso == u"duplicata") {
            t->OPTNFDUPLICATA->setChecked(true);
            box->setText(QString::number(duplicataCheques_));
        } else if (caso != u"nota aceita") {
            box->setText(QStringLiteral("TED 55"));
        }
        t->BTPESQUISAR->click();
        QVERIFY(t->GRIDDADOS->linhasDados() >= 1);
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t.get()));
        QVERIFY(t->BTIMPRIMIR->isVisibleTo(t.get()));
        servicos().mensagens.limpar();
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        if (caso == u"tipo") {
            t->CMBDOCUMENTO->addItem(QStringLiteral("TED"));
            teste::escolher(t->CMBDOCUMENTO, QStringLiteral("TED"));
        } else if (caso == u"legendaOrdem") {
            QTest::mouseClick(t->LBLMPESQUISA_OC, Qt::LeftButton);
        } else if (caso == u"fatura") {
            t->OPTNFFATURA->click();
        } else if (caso == u"duplicata") {
            t->OPTNFDUPLICATA->click();
        } else {
            box->setFocus();
            if (caso == u"documento" || caso == u"ordem") {
                box->setCursorPosition(box->text().size());
                QTest::keyClick(box, Qt::Key_Backspace);
            } else {
                box->selectAll();
                QTest::keyClicks(box, caso == u"nota aceita" ? QStringLiteral("7791") : QStringLiteral("7799"));
            }
            QCoreApplication::sendEvent(box, &saida);
        }
        QCOMPARE(box->text(), fica);
        QCOMPARE(servicos().mensagens.textos().size(), mensagens);
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t.get()));
        QVERIFY(!t->BTIMPRIMIR->isVisibleTo(t.get()));
        QVERIFY(!t->BTEXCEL->isVisibleTo(t.get()));
        if (caso != u"tipo" && caso != u"legendaOrdem" && caso != u"fatura" && caso != u"duplicata")
            return;
        // The box the screen emptied is no change of the user's: searched again, passing
        // through it keeps the statement.
        t->BTPESQUISAR->click();
        QVERIFY(t->GRIDDADOS->linhasDados() >= 1);
        QVERIFY(t->BTIMPRIMIR->isVisibleTo(t.get()));
        box->setFocus();
        QCoreApplication::sendEvent(box, &saida);
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t.get()));
        QVERIFY(t->BTIMPRIMIR->isVisibleTo(t.get()));
    }

    // A list filled again shows no choice, and the code of the choice it showed
    // goes with it: the search would otherwise narrow by a choice out of sight.
    void listaRefeitaEsqueceCodigo_data()
    {
        QTest::addColumn<QString>("passos");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("especie de deposito, tipo escolhido de novo")
            << "CMBTIPO_MOVE=DEPOSITO|CMBESPECIE_DEPO=CHEQUE|CMBTIPO_MOVE=DEPOSITO" << "CMBESPECIE_DEPO" << "IDeDEPO";
        QTest::newRow("tipo de deposito, outra especie")
            << "CMBTIPO_MOVE=DEPOSITO|CMBESPECIE_DEPO=CHEQUE|CMBTIPO_DEPO=DEPOSITO EM CHEQUE|CMBESPECIE_DEPO=DINHEIRO"
            << "CMBTIPO_DEPO" << "IDtDEPO";
        QTest::newRow("especie de saque, tipo escolhido de novo")
            << "CMBTIPO_MOVE=SAQUE|CMBESPECIE_SAQUE=CHEQUE|CMBTIPO_MOVE=SAQUE" << "CMBESPECIE_SAQUE" << "IDeSAQUE";
        QTest::newRow("tipo de saque, outra especie")
            << "CMBTIPO_MOVE=SAQUE|CMBESPECIE_SAQUE=CHEQUE|CMBTIPO_SAQUE=CHEQUE COMPENSADO|CMBESPECIE_SAQUE=DINHEIRO"
            << "CMBTIPO_SAQUE" << "IDtSAQUE";
        QTest::newRow("tipo de baixa, operacao escolhida de novo")
            << "CMBTIPO_OPCX=CTRL DE BAIXA|CMBTIPO_BAIXA=TRANSFERENCIA|CMBTIPO_OPCX=CTRL DE BAIXA" << "CMBTIPO_BAIXA"
            << "IDtBX";
    }
    void listaRefeitaEsqueceCodigo()
    {
        QFETCH(QString, passos);
        QFETCH(QString, lista);
        QFETCH(QString, codigo);
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        const QStringList todos = passos.split(u'|');
        for (int i = 0; i < todos.size(); ++i) {
            auto *c = t->findChild<QComboBox *>(todos[i].section(u'=', 0, 0));
            QVERIFY(c);
            teste::escolher(c, todos[i].section(u'=', 1));
        }
        const QString *rotulo = codigo == u"IDeDEPO"    ? &t->LBLIDeDEPO
                              : codigo == u"IDtDEPO"    ? &t->LBLIDtDEPO
                              : codigo == u"IDeSAQUE"   ? &t->LBLIDeSAQUE
                              : codigo == u"IDtSAQUE"   ? &t->LBLIDtSAQUE
                                                        : &t->LBLIDtBX;
        QCOMPARE(t->findChild<QComboBox *>(lista)->currentText(), QString());
        QCOMPARE(*rotulo, QString());
    }

    // A type text that two species share: the type picked from the list of the
    // species chosen takes that species' code, not the other's (which the search
    // would narrow by, beside the species, and find nothing).
    void tipoDaEspecieEscolhida_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("linhas");
        QTest::addColumn<QString>("passos");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("deposito")
            << "FIN_CONTA_MOVE_DEPO_IDTIPO (IDtDEPO, TIPO_DEPO, IDeDEPO, SIT_REG)"
            << "(20, 'TIPO COMUM', 1, 'E'), (21, 'TIPO COMUM', 2, 'E')"
            << "CMBTIPO_MOVE=DEPOSITO|CMBESPECIE_DEPO=CHEQUE|CMBTIPO_DEPO=TIPO COMUM" << "IDtDEPO";
        QTest::newRow("saque") << "FIN_CONTA_MOVE_SAQUE_IDTIPO (IDtSAQUE, TIPO_SAQUE, IDeSAQUE, SIT_REG)"
                               << "(20, 'TIPO COMUM', 1, 'E'), (21, 'TIPO COMUM', 3, 'E')"
                               << "CMBTIPO_MOVE=SAQUE|CMBESPECIE_SAQUE=CHEQUE|CMBTIPO_SAQUE=TIPO COMUM" << "IDtSAQUE";
        // The species given up by the caption leaves the list of its types in sight: a
        // type picked from it is still that species' type.
        QTest::newRow("deposito, especie largada pela legenda")
            << "FIN_CONTA_MOVE_DEPO_IDTIPO (IDtDEPO, TIPO_DEPO, IDeDEPO, SIT_REG)"
            << "(20, 'TIPO COMUM', 1, 'E'), (21, 'TIPO COMUM', 2, 'E')"
            << "CMBTIPO_MOVE=DEPOSITO|CMBESPECIE_DEPO=CHEQUE|LBLMTIPO_DEPO|CMBTIPO_DEPO=TIPO COMUM" << "IDtDEPO";
    }
    void tipoDaEspecieEscolhida()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, linhas);
        QFETCH(QString, passos);
        QFETCH(QString, codigo);
        const QString nomeTabela = tabela.section(u' ', 0, 0);
        const QString chave = tabela.section(u'(', 1).section(u',', 0, 0);
        const auto limpar = [&] {
            fx::rodar(QStringLiteral("DELETE FROM ") + nomeTabela + QStringLiteral(" WHERE ") + chave
                      + QStringLiteral(" IN (20, 21)"));
        };
        limpar();
        const auto depois = qScopeGuard(limpar);
        fx::rodar(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" VALUES ") + linhas);
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        for (const QString &p : passos.split(u'|')) {
            if (!p.contains(u'=')) {
                QTest::mouseClick(t->findChild<QLabel *>(p), Qt::LeftButton);
                QCOMPARE(t->LBLIDeDEPO, QString());
                continue;
            }
            auto *c = t->findChild<QComboBox *>(p.section(u'=', 0, 0));
            QVERIFY(c);
            teste::escolher(c, p.section(u'=', 1));
        }
        QCOMPARE(codigo == u"IDtDEPO" ? t->LBLIDtDEPO : t->LBLIDtSAQUE, QStringLiteral("21"));
    }

    // A sub-frame's choices stay, hidden, when another kind is chosen; the list of
    // the kind on show is then the same as without them.
    void escolhasEscondidasDoOutroTipo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("escondida");
        QTest::newRow("saque com especie de deposito") << "move:2" << "IDeDEPO";
        QTest::newRow("saque com tipo de deposito") << "move:2" << "IDtDEPO";
        QTest::newRow("saque com numero de deposito") << "move:2" << "nDEPO";
        QTest::newRow("deposito com especie de saque") << "move:1" << "IDeSAQUE";
        QTest::newRow("deposito com numero de saque") << "move:1" << "nSAQUE";
        QTest::newRow("operacao 4 com tipo de baixa") << "opcx:4" << "IDtBX";
        QTest::newRow("operacao 4 com numero da baixa") << "opcx:4" << "nBAIXA";
        QTest::newRow("operacao 4 com data da baixa") << "opcx:4" << "dtBAIXA";
        // No kind chosen shows no sub-frame: the settlement's choices stay out of sight.
        QTest::newRow("sem operacao, tipo de baixa") << "opcx:" << "IDtBX";
        QTest::newRow("sem operacao, numero da baixa") << "opcx:" << "nBAIXA";
        QTest::newRow("sem operacao, data da baixa") << "opcx:" << "dtBAIXA";
    }
    void escolhasEscondidasDoOutroTipo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, escondida);
        fx::rodar(QStringLiteral("UPDATE FIN_CONTA_MOVE SET IDtMOVE = IF(vSAQUE > 0, 2, 1) WHERE cCTA = 1"));
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"));
        const QString codigo = tipo.section(u':', 1);
        (tipo.startsWith(u"move") ? t->LBLIDtMove : t->LBLIDtOPCX) = codigo;
        t->BTPESQUISAR->click();
        const QString soOTipo = linhas(t->GRIDDADOS, {1, 2, 3, 11});
        QVERIFY(!soOTipo.isEmpty());
        if (escondida == u"IDeDEPO")
            t->LBLIDeDEPO = QStringLiteral("9");
        else if (escondida == u"IDtDEPO")
            t->LBLIDtDEPO = QStringLiteral("9");
        else if (escondida == u"nDEPO")
            t->TXTNR_DEPO->setText(QStringLiteral("999999"));
        else if (escondida == u"IDeSAQUE")
            t->LBLIDeSAQUE = QStringLiteral("9");
        else if (escondida == u"nSAQUE")
            t->TXTNR_SAQUE->setText(QStringLiteral("999999"));
        else if (escondida == u"IDtBX")
            t->LBLIDtBX = QStringLiteral("3");
        else if (escondida == u"nBAIXA")
            t->TXTnBAIXA->setText(QString::number(baixaCheques_));
        else if (escondida == u"dtBAIXA")
            t->MSKDT_BAIXA->setText(QStringLiteral("01/01/2000"));
        t->BTPESQUISAR->click();
        const QString comEscondida = linhas(t->GRIDDADOS, {1, 2, 3, 11});
        fx::rodar(QStringLiteral("UPDATE FIN_CONTA_MOVE SET IDtMOVE = NULL WHERE cCTA = 1"));
        QCOMPARE(comEscondida, soOTipo);
    }

    // "TIPO DE MOVE" empties the kind and hides its sub-frame; the species, type and
    // number left inside it, out of sight, no longer narrow the list.
    void escolhasDoTipoLargado_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("especie");
        QTest::addColumn<QString>("numero");
        QTest::newRow("especie de deposito") << QStringLiteral("DEPOSITO") << QStringLiteral("CMBESPECIE_DEPO")
                                             << QString();
        QTest::newRow("numero de deposito") << QStringLiteral("DEPOSITO") << QString()
                                            << QStringLiteral("TXTNR_DEPO");
        QTest::newRow("especie de saque") << QStringLiteral("SAQUE") << QStringLiteral("CMBESPECIE_SAQUE") << QString();
        QTest::newRow("numero de saque") << QStringLiteral("SAQUE") << QString() << QStringLiteral("TXTNR_SAQUE");
    }
    void escolhasDoTipoLargado()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, especie);
        QFETCH(QString, numero);
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"));
        t->BTPESQUISAR->click();
        const QString todos = linhas(t->GRIDDADOS, {0, 3});
        QVERIFY(!todos.isEmpty());
        teste::escolher(t->CMBTIPO_MOVE, tipo);
        if (!especie.isEmpty()) {
            auto *c = t->findChild<QComboBox *>(especie);
            QVERIFY(c && c->count() > 0);
            teste::escolher(c, c->itemText(0));
        } else {
            auto *caixa = t->findChild<QLineEdit *>(numero);
            QVERIFY(caixa);
            caixa->setText(QStringLiteral("999999"));
        }
        QTest::mouseClick(t->LBLMTIPO_MOVE, Qt::LeftButton);
        QVERIFY(t->LBLIDtMove.isEmpty());
        servicos().mensagens.limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(linhas(t->GRIDDADOS, {0, 3}), todos);
    }

    // The step chosen again refills the kind lists, which then show no kind: the
    // kind chosen before no longer narrows the list.
    void tipoEsquecidoComALista_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("tipo");
        QTest::newRow("movimento") << QStringLiteral("CMBTIPO_MOVE") << QStringLiteral("SAQUE");
        QTest::newRow("operacao de caixa") << QStringLiteral("CMBTIPO_OPCX") << QStringLiteral("CTRL DE BAIXA");
    }
    void tipoEsquecidoComALista()
    {
        QFETCH(QString, lista);
        QFETCH(QString, tipo);
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"));
        t->BTPESQUISAR->click();
        const QString todos = linhas(t->GRIDDADOS, {0, 3});
        QVERIFY(!todos.isEmpty());
        auto *c = t->findChild<QComboBox *>(lista);
        QVERIFY(c);
        teste::escolher(c, tipo);
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"));
        QCOMPARE(c->currentText(), QString());
        servicos().mensagens.limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(linhas(t->GRIDDADOS, {0, 3}), todos);
    }

    // The settlement control lists the settlements, which the settlement chain
    // records under an operation kind of its own; a cash session is no settlement.
    void operacaoListaAsBaixas_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("baixas");
        QTest::newRow("controle de baixa") << QStringLiteral("CTRL DE BAIXA") << true;
        QTest::newRow("baixa de titulos") << QStringLiteral("BAIXA DE TITULOS") << true;
        QTest::newRow("movimentacao caixa") << QStringLiteral("MOVIMENTAÇÃO CAIXA") << false;
    }
    void operacaoListaAsBaixas()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, baixas);
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"));
        t->BTPESQUISAR->click();
        QStringList comBaixa;
        for (const QString &l : linhas(t->GRIDDADOS, {0, 3, 12}).split(u';'))
            if (!l.section(u'|', 2).isEmpty())
                comBaixa << l;
        QVERIFY(comBaixa.size() >= 2);
        teste::escolher(t->CMBTIPO_OPCX, tipo);
        servicos().mensagens.limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(linhas(t->GRIDDADOS, {0, 3, 12}), baixas ? comBaixa.join(u';') : QString());
    }

    // The settlement frame's type, number and date narrow the list while the frame
    // is on show; given up with the kind's caption, or left behind by a step chosen
    // again or by "Cancelar", out of sight, they narrow it no more.
    void baixaEscondidaNaoFiltra_data()
    {
        QTest::addColumn<QString>("saida");
        QTest::addColumn<QString>("filtro");
        for (const char *saida : {"legenda", "passo", "cancelar"})
            for (const char *filtro : {"tipo", "numero", "data"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(saida), QLatin1String(filtro))))
                    << QString::fromLatin1(saida) << QString::fromLatin1(filtro);
    }
    void baixaEscondidaNaoFiltra()
    {
        QFETCH(QString, saida);
        QFETCH(QString, filtro);
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"));
        t->BTPESQUISAR->click();
        const QString todos = linhas(t->GRIDDADOS, {0, 3});
        QVERIFY(!todos.isEmpty());
        teste::escolher(t->CMBTIPO_OPCX, QStringLiteral("CTRL DE BAIXA"));
        QVERIFY(t->FRAOPCX_BAIXA->isVisibleTo(t->FRAOPCX));
        if (filtro == u"tipo")
            teste::escolher(t->CMBTIPO_BAIXA, QStringLiteral("TRANSFERENCIA"));
        else if (filtro == u"numero")
            t->TXTnBAIXA->setText(QString::number(baixaCheques_));
        else
            t->MSKDT_BAIXA->setText(QStringLiteral("01/01/2000"));
        servicos().mensagens.limpar();
        t->BTPESQUISAR->click();
        QVERIFY(linhas(t->GRIDDADOS, {0, 3}) != todos);
        if (saida == u"legenda") {
            QTest::mouseClick(t->LBLMTIPO_OPCX, Qt::LeftButton);
        } else {
            if (saida == u"cancelar")
                t->BTCANCELAR->click();
            conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
            periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"));
        }
        QVERIFY(t->LBLIDtOPCX.isEmpty());
        QVERIFY(!t->FRAOPCX_BAIXA->isVisibleTo(t->FRAOPCX));
        servicos().mensagens.limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(linhas(t->GRIDDADOS, {0, 3}), todos);
    }

    // The settlement chain writes a movement with its amount and no kind code: the
    // kind chosen lists the deposits or the withdrawals by their amounts.
    void tipoDoMovimentoPeloValor_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("deposito");
        QTest::newRow("deposito") << QStringLiteral("DEPOSITO") << true;
        QTest::newRow("saque") << QStringLiteral("SAQUE") << false;
    }
    void tipoDoMovimentoPeloValor()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, deposito);
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"));
        t->BTPESQUISAR->click();
        QStringList esperadas;
        for (int l = 1; l <= t->GRIDDADOS->linhasDados(); ++l)
            if (t->GRIDDADOS->texto(l, 3).startsWith(u'-') != deposito)
                esperadas << t->GRIDDADOS->texto(l, 0) + u'|' + t->GRIDDADOS->texto(l, 3);
        QVERIFY(!esperadas.isEmpty());
        teste::escolher(t->CMBTIPO_MOVE, tipo);
        servicos().mensagens.limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(linhas(t->GRIDDADOS, {0, 3}), esperadas.join(u';'));
        QCOMPARE(servicos().mensagens.textos(), QStringList());
    }

    // A model chosen narrows the note while it is shown; the step chosen again shows
    // the model list empty, and a number is then taken under any model.
    void modeloEsquecidoComALista()
    {
        fx::rodar(QStringLiteral("INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) "
                                 "VALUES (0, 7791, '2024-03-01', 1, 'E');"));
        const auto fim =
            qScopeGuard([] { fx::rodar(QStringLiteral("DELETE FROM fin_receita_nffatura WHERE NR_NFFat = 7791;")); });
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        teste::escolher(t->CMBMODELO_NFFATURA, QStringLiteral("NOTA FISCAL DE SERVIÇO - NFSe"));
        t->TXTNR_NFFAT->setText(QStringLiteral("7791"));
        QFocusEvent sai(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(t->TXTNR_NFFAT, &sai);
        QCOMPARE(servicos().mensagens.textos().size(), 1); // 7791 is of model 1
        QCOMPARE(t->TXTNR_NFFAT->text(), QString());
        servicos().mensagens.limpar();

        t->BTCANCELAR->click();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        QCOMPARE(t->CMBMODELO_NFFATURA->currentText(), QString());
        t->TXTNR_NFFAT->setText(QStringLiteral("7791"));
        QCoreApplication::sendEvent(t->TXTNR_NFFAT, &sai);
        QVERIFY(servicos().mensagens.textos().isEmpty());
        QCOMPARE(t->TXTNR_NFFAT->text(), QStringLiteral("7791"));
    }

    // Text pasted into the note number that reads as no number names no note: told
    // not found and emptied, even where a note is numbered 0.
    void notaColadaSemNumero()
    {
        fx::rodar(QStringLiteral("INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) "
                                 "VALUES (0, 0, '2024-03-01', 1, 'E');"));
        const auto fim =
            qScopeGuard([] { fx::rodar(QStringLiteral("DELETE FROM fin_receita_nffatura WHERE NR_NFFat = 0;")); });
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DETALHADO"), QStringLiteral("BANCO TESTE"));
        servicos().mensagens.limpar();
        t->TXTNR_NFFAT->setText(QStringLiteral("12A"));
        QFocusEvent sai(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(t->TXTNR_NFFAT, &sai);
        QCOMPARE(servicos().mensagens.textos().size(), 1);
        QVERIFY(servicos().mensagens.ultimoTexto().startsWith(
            QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais-Informaçoes")));
        QCOMPARE(t->TXTNR_NFFAT->text(), QString());
    }

    void consistencia_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("foco");
        QTest::newRow("period with neither end")
            << "EXTRATO DA CONTA CORRENTE" << "BANCO TESTE" << "PERIODO"
            << QStringList{QStringLiteral("FAVOR INFORMAR O INICIO DO PERIODO"),
                           QStringLiteral("FAVOR INFORMAR O FIM DO PERIODO")}
            << "MSKDATAFIM";
        QTest::newRow("day not typed") << "EXTRATO DA CONTA CORRENTE" << "BANCO TESTE" << "DIA/MES/ANO"
                                       << QStringList{QStringLiteral("FAVOR INFORMAR O DIA /MES/ANO")} << "MSKDATA";
        QTest::newRow("month not typed") << "EXTRATO DA CONTA CORRENTE" << "BANCO TESTE" << "MES/ANO"
                                         << QStringList{QStringLiteral("FAVOR INFORMAR O MES/ANO")} << "MSKDATA";
        QTest::newRow("no parameter") << "MOVIMENTAÇÃO POR DATA E VALOR" << "CONTA LONGA" << ""
                                      << QStringList{QStringLiteral(
                                             "E NECESSARIO INFORMAR UM PARAMETRO DE PESQUISA ,PARA DAR INICIO A BUSCA.")}
                                      << "";
    }

    void consistencia()
    {
        QFETCH(QString, passo);
        QFETCH(QString, conta);
        QFETCH(QString, tipo);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, foco);
        auto t = abrir();
        [[maybe_unused]] const bool ativa = QTest::qWaitForWindowActive(t.get());
        this->conta(*t, passo, conta);
        if (!tipo.isEmpty())
            teste::escolher(t->CMBDATA, tipo);
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos(), mensagens);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QVERIFY(!t->TABGERAL->isTabVisible(7));
        if (!foco.isEmpty() && QApplication::focusWidget())
            QCOMPARE(QApplication::focusWidget()->objectName(), foco);
    }

    // The period typed as a user types it right after choosing the account: the start
    // box has the focus, Enter or Tab takes it to the end box, and the search lists
    // the quarter as the dates set by hand do.
    void datasDigitadasAposConta_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
    }

    void datasDigitadasAposConta()
    {
        QFETCH(int, tecla);
        const int esperadas = trimestre()->GRIDDADOS->linhasDados();
        QVERIFY(esperadas > 0);
        servicos().limpar();
        auto t = abrir();
        QApplication::setActiveWindow(t.get());
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        auto foco = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
        teste::escolher(t->CMBSEL, QStringLiteral("EXTRATO DA CONTA CORRENTE"));
        t->CMBNOME_CONTA->setFocus(Qt::MouseFocusReason);
        teste::escolher(t->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        QCOMPARE(foco(), QStringLiteral("MSKDATAINICIO"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("01012024"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla));
        QCOMPARE(foco(), QStringLiteral("MSKDATAFIM"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("31032024"));
        QCOMPARE(t->MSKDATAINICIO->texto(), QStringLiteral("01/01/2024"));
        QCOMPARE(t->MSKDATAFIM->texto(), QStringLiteral("31/03/2024"));
        QVERIFY(t->BTPESQUISAR->isVisible());
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(t->GRIDDADOS->linhasDados(), esperadas);
    }

    // The "TEMPO" frame of the step whose date column is free: before a kind is
    // chosen no box is offered (a date typed there would narrow nothing); a column
    // picked hides the boxes and offers the kinds; "MES/ANO" shows its own mask
    // and is not checked when left; the kind's caption empties the kind.
    void quadroTempoSemTipo()
    {
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO POR DATA"), QStringLiteral("BANCO TESTE"));
        QVERIFY(t->CMBFILTRO->isEnabled());
        QCOMPARE(t->CMBDATA->currentText(), QString());
        for (QWidget *w : std::initializer_list<QWidget *>{t->MSKDATA, t->MSKDATAINICIO, t->MSKDATAFIM, t->CMBANO,
                                                          t->CMBPB})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));

        teste::escolher(t->CMBFILTRO, QStringLiteral("Data Emissão"));
        for (QWidget *w : std::initializer_list<QWidget *>{t->MSKDATA, t->LBLMDATA, t->MSKDATAINICIO, t->MSKDATAFIM,
                                                          t->LBLINICIO, t->LBLFIM})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(t->CMBDATA->currentText(), QString());
        QStringList tipos;
        for (int i = 0; i < t->CMBDATA->count(); ++i)
            tipos << t->CMBDATA->itemText(i);
        QCOMPARE(tipos, (QStringList{QStringLiteral("DIA/MES/ANO"), QStringLiteral("MES/ANO"),
                                     QStringLiteral("PERIODO")}));

        teste::escolher(t->CMBDATA, QStringLiteral("MES/ANO"));
        QCOMPARE(t->MSKDATA->texto(), QStringLiteral("__/____"));
        QCOMPARE(t->LBLMDATA->text(), QStringLiteral("MES/ANO"));
        QVERIFY(!t->MSKDATAINICIO->isVisible());
        t->MSKDATA->setText(QStringLiteral("13/2024"));
        t->BTSAIR->setFocus(Qt::OtherFocusReason);
        QCOMPARE(servicos().mensagens.textos(), QStringList());

        QTest::mouseClick(t->LBLMSEL, Qt::LeftButton);
        QCOMPARE(t->CMBDATA->currentText(), QString());
        QVERIFY(!t->MSKDATA->isVisible());
        QVERIFY(!t->LBLMDATA->isVisible());

        // "FIM.:" empties the end of the period alone.
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/03/2024"));
        QTest::mouseClick(t->LBLFIM, Qt::LeftButton);
        QCOMPARE(t->MSKDATAINICIO->texto(), QStringLiteral("01/01/2024"));
        QCOMPARE(t->MSKDATAFIM->texto(), QStringLiteral("__/__/____"));
    }

    // The date boxes: a letter or a minus typed or pasted among the digits is dropped;
    // a wrong day left in a period box is told twice and emptied, in the single date
    // box told twice and kept for mending.
    void caixasDeDataDigitadas_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("colado");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<QStringList>("mensagens");
        const QStringList nenhuma;
        const QStringList diaErrado{QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"),
                                    QStringLiteral("POR FAVOR INFORME A DATA CORRETA")};
        QTest::newRow("letter dropped") << "PERIODO" << "MSKDATAINICIO" << "31x012024" << false << "31/01/2024"
                                        << nenhuma;
        QTest::newRow("minus dropped") << "PERIODO" << "MSKDATAFIM" << "-15032024" << false << "15/03/2024"
                                       << nenhuma;
        QTest::newRow("pasted minus and letters") << "PERIODO" << "MSKDATAINICIO" << "-1a0/0b1/2024" << true
                                                  << "10/01/2024" << nenhuma;
        QTest::newRow("end: 31 February") << "PERIODO" << "MSKDATAFIM" << "31022024" << false << "__/__/____"
                                          << diaErrado;
        QTest::newRow("single: 31 February") << "DIA/MES/ANO" << "MSKDATA" << "31022024" << false << "31/02/2024"
                                             << diaErrado;
        QTest::newRow("month 13 not checked") << "MES/ANO" << "MSKDATA" << "132024" << false << "13/2024" << nenhuma;
    }
    void caixasDeDataDigitadas()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(bool, colado);
        QFETCH(QString, fica);
        QFETCH(QStringList, mensagens);
        auto t = abrir();
        QApplication::setActiveWindow(t.get());
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        conta(*t, QStringLiteral("EXTRATO POR DATA"), QStringLiteral("BANCO TESTE"));
        teste::escolher(t->CMBFILTRO, QStringLiteral("Data Move"));
        teste::escolher(t->CMBDATA, tipo);
        auto *box = t->findChild<ui::CaixaMascara *>(caixa);
        QVERIFY(box);
        box->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(box->hasFocus());
        box->setCursorPosition(0);
        servicos().limpar();
        if (colado) {
            QApplication::clipboard()->setText(digitado);
            box->paste();
        } else {
            QTest::keyClicks(box, digitado);
        }
        t->BTSAIR->setFocus(Qt::OtherFocusReason);
        QCOMPARE(box->texto(), fica);
        QCOMPARE(servicos().mensagens.textos(), mensagens);
    }

    // Each of the three account labels gives the choice back with no account and the
    // value frame hidden, its typed value kept for the next account.
    void voltaEscolhaPeloRotulo_data()
    {
        QTest::addColumn<QString>("rotulo");
        QTest::newRow("agency") << QStringLiteral("LBLAGENCIA");
        QTest::newRow("bank") << QStringLiteral("LBLFANTASIABCO");
        QTest::newRow("account name") << QStringLiteral("LBLNOMECTA_CORRENTE");
    }

    void voltaEscolhaPeloRotulo()
    {
        QFETCH(QString, rotulo);
        auto t = abrir();
        conta(*t, QStringLiteral("MOVIMENTAÇÃO POR DATA E VALOR"), QStringLiteral("BANCO TESTE"));
        QVERIFY(t->FRAVALOR->isVisible());
        t->TXTVALOR->setText(QStringLiteral("300,00"));
        auto *l = t->findChild<QLabel *>(rotulo);
        QVERIFY(l);
        QTest::mouseClick(l, Qt::LeftButton);
        QCOMPARE(t->LBLcCTA, QString());
        QCOMPARE(t->CMBNOME_CONTA->currentText(), QString());
        QVERIFY(t->FRACONTA_MOVIMENTO->isVisible());
        QVERIFY(!t->FRACONTA_MOVIMENTO_CORRENTE->isVisible());
        QVERIFY(!t->FRADATAS->isVisible());
        QVERIFY(!t->FRAVALOR->isVisible());
        QCOMPARE(t->TXTVALOR->text(), QStringLiteral("300,00"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SELECIONAR"));
    }

    // Another step chosen after a search goes back to the account choice with the
    // list refilled and none picked: the earlier account's movements are neither shown
    // nor printable, and no search can run until an account is picked again.
    void outroPassoVoltaAEscolherConta()
    {
        auto t = trimestre();
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        // Page 7 holds the movement list.
        QVERIFY(t->TABGERAL->isTabVisible(7));
        teste::escolher(t->CMBSEL, QStringLiteral("EXTRATO DO PERIODO"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QVERIFY(t->OPTCCATIVA->isChecked());
        QCOMPARE(t->CMBNOME_CONTA->currentText(), QString());
        QVERIFY(t->CMBNOME_CONTA->count() > 0);
        QVERIFY(t->FRACONTA_MOVIMENTO->isVisible());
        QVERIFY(!t->FRACONTA_MOVIMENTO_CORRENTE->isVisible());
        QVERIFY(!t->TABGERAL->isTabVisible(7));
        for (QWidget *w : std::initializer_list<QWidget *>{t->BTPESQUISAR, t->BTIMPRIMIR, t->BTEXCEL, t->FRADATAS,
                                                          t->FRASALDO})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        teste::escolher(t->CMBNOME_CONTA, QStringLiteral("CAIXA TESTE"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SELECIONAR"));
        QCOMPARE(t->LBLNOMECTA_CORRENTE->text(), QStringLiteral("CAIXA TESTE-7"));
    }

    // The detail of a settlement: its titles with paid date and value, and its
    // movements on every account, each once, its cheques joined.
    void detalheDaBaixa()
    {
        auto t = trimestre();
        const ui::Grade *g = t->GRIDDADOS;

        // The bill paid with two cheques.
        teste::clicarLinha(t->GRIDDADOS, linhaDoValor(g, QStringLiteral("-300,00")));
        QVERIFY(t->FRABAIXASEL->isVisible());
        QVERIFY(t->BTDETALHAR->isEnabled());
        QCOMPARE(t->LBLnBAIXA->text(), QString::number(baixaCheques_));
        QCOMPARE(t->LBLTIPO_BAIXA->text(), QStringLiteral("DESPESA"));
        QVERIFY(t->LBLDETALHESELBAIXA->text().endsWith(
            QStringLiteral(" Lancto .:15/03/2024-DataFORNECEDOR TESTE-Valor -300,00")));
        t->BTDETALHAR->click();
        QCOMPARE(t->TABGERAL->currentIndex(), 3);
        QVERIFY(!t->TABGERAL->isTabVisible(7));
        QCOMPARE(linhas(t->GRIDBAIXACTA, {0, 1, 2, 3, 4, 11, 12}),
                 QStringLiteral("15/03/2024|FORNECEDOR TESTE|-300,00|000000101, 000000102|BB AGENCIA SE|DESPESA|%1")
                     .arg(baixaCheques_));
        QCOMPARE(linhas(t->GRIDDUPLIFAT, {0, 2, 3, 4, 5, 9, 10, 12}),
                 QStringLiteral("%1|FORNECEDOR TESTE||15/03/2024|300,00|%2||DESPESA").arg(baixaCheques_)
                     .arg(duplicataCheques_));
        QCoreApplication::processEvents();
        // The heading: the settlement number under "nBAIXA", the kind beside its
        // caption; the issuer line and the operation number are left empty.
        QLabel *numero = legenda(t->FRABAIXA, QStringLiteral("nBAIXA"));
        QVERIFY(numero && numero->isVisible() && t->LBLnBAIXA->isVisible());
        QVERIFY(sobre(numero, t->LBLnBAIXA));
        QLabel *tipo = legenda(t->FRABAIXA, QStringLiteral("Tipo de Baixa .:"));
        QVERIFY(tipo && tipo->isVisible() && t->LBLTIPO_BAIXA->isVisible());
        QVERIFY(aoLado(tipo, t->LBLTIPO_BAIXA));
        for (const char *texto : {"EMITIDO POR -DATA E HORA", "Nr Opcx .:"}) {
            QLabel *l = legenda(t->FRABAIXA, QString::fromUtf8(texto));
            QVERIFY2(l && l->isVisible(), texto);
        }
        QCOMPARE(t->LBLFC_DT_HR_EM->text(), QString());
        QCOMPARE(t->LBLNR_OPCX->text(), QString());
        retratar(*t, QStringLiteral("ctacorrente_detalhe_baixa"));
        QCOMPARE(t->LBLITENSELECIONADOS->text(), QStringLiteral("Foram selecionados >> 1 Items"));
        t->BTFECHAR_BAIXADET->click();
        QCOMPARE(t->TABGERAL->currentIndex(), 7);
        QVERIFY(!t->FRABAIXASEL->isVisible());

        // The transfer: both its movements, on two accounts; no titles, the settlement alone.
        teste::clicarLinha(t->GRIDDADOS, linhaDoValor(g, QStringLiteral("-120,00")));
        QCOMPARE(t->LBLTIPO_BAIXA->text(), QStringLiteral("TRANSFERENCIA"));
        t->BTDETALHAR->click();
        QCOMPARE(linhas(t->GRIDBAIXACTA, {0, 2, 5}), QStringLiteral("20/03/2024|-120,00|TED 55;20/03/2024|120,00|TED 55"));
        QCOMPARE(linhas(t->GRIDDUPLIFAT, {0, 2, 3, 5, 9, 10, 12}),
                 QStringLiteral("%1|TRANSFERENCIA CONTA 2|||||TRANSFERENCIA").arg(baixaTransferencia_));
        t->BTFECHAR_BAIXADET->click();

        // The receivable: its invoice.
        teste::clicarLinha(t->GRIDDADOS, linhaDoValor(g, QStringLiteral("500,00")));
        t->BTDETALHAR->click();
        QCOMPARE(linhas(t->GRIDDUPLIFAT, {4, 5, 9, 10, 12}),
                 QStringLiteral("05/02/2024|500,00||%1|RECEITA").arg(faturaRecebida_));
        t->BTFECHAR_BAIXADET->click();

        // A movement without a settlement has none to show.
        teste::clicarLinha(t->GRIDDADOS, linhaDoValor(g, QStringLiteral("50,00")));
        QCOMPARE(t->LBLnBAIXA->text(), QString());
        QVERIFY(!t->BTDETALHAR->isEnabled());
        t->BTANULARSEL->click();
        QVERIFY(!t->FRABAIXASEL->isVisible());
        QCOMPARE(t->LBLDETALHESELBAIXA->text(), QString());
        QVERIFY(servicos().mensagens.textos().isEmpty());
    }

    // The detail's amounts where a movement or a settled bill carries zeros or nothing:
    // a zero deposit gives way to the withdrawal, a withdrawal of nothing shows 0,00, no
    // amount at all an empty cell; a zero settled value is no value, a zero paid one is.
    void valoresZeradosNoDetalhe()
    {
        qint32 nBaixa = 0;
        db::executarEmTransacao(QStringLiteral("ARVENTIS"), [&](db::Conexao &c) {
            nBaixa = baixaAvulsa(c, Lado::Pagar, QStringLiteral("PAGAMENTO ZERADO"), std::nullopt);
        });
        fx::rodar(QStringLiteral(
                      "INSERT INTO FIN_CONTA_MOVE (cCTA, DT_MOVE, nBaixa, vDEPO, vSAQUE, DOCUMENTO, SIT_REG) VALUES "
                      "(1, '2024-07-05', %1, 0, 80.00, 'SAQUE 80', 'E'), "
                      "(1, '2024-07-06', %1, NULL, NULL, 'SEM VALOR', 'E'), "
                      "(1, '2024-07-07', %1, NULL, 0, 'SAQUE ZERO', 'E');"
                      "INSERT INTO fin_despesa_duplicata_baixa (nBAIXA, NR_DUPLICATA, vBAIXA, vPAGO, DT_PAGO, SIT_REG) "
                      "VALUES (%1, %2, 0, 0, '2024-07-05', 'E');")
                      .arg(nBaixa)
                      .arg(duplicataCheques_));
        const auto semLinhas = qScopeGuard([nBaixa] {
            fx::rodar(QStringLiteral("DELETE FROM FIN_CONTA_MOVE WHERE nBaixa = %1;"
                                     "DELETE FROM fin_despesa_duplicata_baixa WHERE nBAIXA = %1;"
                                     "DELETE FROM fin_conta_opcx_baixa WHERE nBAIXA = %1;")
                          .arg(nBaixa));
        });

        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DA CONTA CORRENTE"), QStringLiteral("BANCO TESTE"));
        periodo(*t, QStringLiteral("01/07/2024"), QStringLiteral("31/07/2024"));
        t->BTPESQUISAR->click();
        const int saque = linhaDoValor(t->GRIDDADOS, QStringLiteral("-80,00"));
        QVERIFY(saque > 0);
        teste::clicarLinha(t->GRIDDADOS, saque);
        QCOMPARE(t->LBLTIPO_BAIXA->text(), QStringLiteral("DESPESA"));
        t->BTDETALHAR->click();
        QCOMPARE(linhas(t->GRIDBAIXACTA, {0, 2, 5, 12}),
                 QStringLiteral("05/07/2024|-80,00|SAQUE 80|%1;06/07/2024||SEM VALOR|%1;07/07/2024|0,00|SAQUE ZERO|%1")
                     .arg(nBaixa));
        QCOMPARE(linhas(t->GRIDDUPLIFAT, {0, 3, 4, 5, 9, 10}),
                 QStringLiteral("%1||05/07/2024|0,00|%2|").arg(nBaixa).arg(duplicataCheques_));
        QCOMPARE(t->LBLITENSELECIONADOS->text(), QStringLiteral("Foram selecionados >> 3 Items"));
    }

    // A settlement deleted on another workstation after the list: its detail tells the
    // titles' search found nothing and shows none, not the settlement detailed before;
    // its live movements are still listed and counted.
    void baixaExcluidaDepoisDaLista()
    {
        auto t = trimestre();
        teste::clicarLinha(t->GRIDDADOS, linhaDoValor(t->GRIDDADOS, QStringLiteral("-300,00")));
        t->BTDETALHAR->click();
        QCOMPARE(t->GRIDDUPLIFAT->linhasDados(), 1);
        t->BTFECHAR_BAIXADET->click();
        teste::clicarLinha(t->GRIDDADOS, linhaDoValor(t->GRIDDADOS, QStringLiteral("-120,00")));
        QCOMPARE(t->LBLnBAIXA->text(), QString::number(baixaTransferencia_));
        fx::rodar(QStringLiteral("UPDATE fin_conta_opcx_baixa SET SIT_REG = 'X' WHERE nBAIXA = %1")
                      .arg(baixaTransferencia_));
        const auto volta = qScopeGuard([this] {
            fx::rodar(QStringLiteral("UPDATE fin_conta_opcx_baixa SET SIT_REG = 'E' WHERE nBAIXA = %1")
                          .arg(baixaTransferencia_));
        });
        servicos().mensagens.limpar();
        t->BTDETALHAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{QStringLiteral("NÃO OCORREU SELEÇÃO DOS ITEMS SELECIONADOS")});
        QCOMPARE(t->GRIDDUPLIFAT->linhasDados(), 0);
        QCOMPARE(t->GRIDDUPLIFAT->texto(0, 0), QStringLiteral("nBaixa"));
        QCOMPARE(linhas(t->GRIDBAIXACTA, {0, 2, 12}),
                 QStringLiteral("20/03/2024|-120,00|%1;20/03/2024|120,00|%1").arg(baixaTransferencia_));
        QCOMPARE(t->LBLITENSELECIONADOS->text(), QStringLiteral("Foram selecionados >> 2 Items"));
        QCOMPARE(t->TABGERAL->currentIndex(), 3);
        QVERIFY(t->FRABAIXA->isVisible());
    }

    // A new search lists other rows: the movement picked in the old list, no longer
    // on screen, is no longer offered for its settlement's detail.
    void novaPesquisaLargaOMovimento()
    {
        auto t = trimestre();
        teste::clicarLinha(t->GRIDDADOS, linhaDoValor(t->GRIDDADOS, QStringLiteral("-300,00")));
        QVERIFY(t->FRABAIXASEL->isVisible());
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/01/2024"));
        t->BTPESQUISAR->click();
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        QCOMPARE(linhaDoValor(t->GRIDDADOS, QStringLiteral("-300,00")), -1);
        QVERIFY(!t->FRABAIXASEL->isVisible());
        QCOMPARE(t->LBLDETALHESELBAIXA->text(), QString());
    }

    // A search run while a settlement's detail is open: the new list comes forward
    // without that page, which showed the settlement of a row of the old list.
    void novaPesquisaFechaODetalhe()
    {
        auto t = trimestre();
        teste::clicarLinha(t->GRIDDADOS, linhaDoValor(t->GRIDDADOS, QStringLiteral("-300,00")));
        t->BTDETALHAR->click();
        QCOMPARE(t->TABGERAL->currentIndex(), 3);
        QVERIFY(t->TABGERAL->isTabVisible(3));
        periodo(*t, QStringLiteral("01/01/2024"), QStringLiteral("31/01/2024"));
        QVERIFY(t->BTPESQUISAR->isVisible());
        t->BTPESQUISAR->click();
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        QCOMPARE(t->TABGERAL->currentIndex(), 7);
        QVERIFY(t->FRARESULTADO->isVisible());
        QVERIFY(!t->TABGERAL->isTabVisible(3));
        QVERIFY(!t->FRABAIXA->isVisible());
        // A row of the new list opens its own settlement again.
        teste::clicarLinha(t->GRIDDADOS, 1);
        if (t->BTDETALHAR->isEnabled()) {
            t->BTDETALHAR->click();
            QVERIFY(t->TABGERAL->isTabVisible(3));
            QCOMPARE(t->GRIDBAIXACTA->texto(1, 12), t->LBLnBAIXA->text());
        }
    }

    // A settlement paid with several cheques: the detail lists every cheque number and
    // its bank whole, not the first number and the start of the next.
    void chequesDaBaixaInteiros()
    {
        auto t = trimestre();
        teste::clicarLinha(t->GRIDDADOS, linhaDoValor(t->GRIDDADOS, QStringLiteral("-300,00")));
        t->BTDETALHAR->click();
        const ui::Grade *g = t->GRIDBAIXACTA;
        QCOMPARE(g->linhasDados(), 1);
        QCOMPARE(g->texto(1, 3), QStringLiteral("000000101, 000000102"));
        const int margem = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1) + 1;
        for (int c : {3, 4})
            QVERIFY2(g->fontMetrics().horizontalAdvance(g->texto(1, c)) + margem <= g->columnWidth(c),
                     qPrintable(g->texto(0, c)));
    }

    // The balance box from the first day searched: deposits and withdrawals since,
    // the balance before and now, what the limits leave and the verdict.
    void saldoEVeredito()
    {
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DA CONTA CORRENTE"), QStringLiteral("BANCO TESTE"));
        QVERIFY(t->FRASALDO->isVisible());
        periodo(*t, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
        t->BTPESQUISAR->click();
        QCOMPARE(t->LBLDATAMOVE->text(), QStringLiteral("01/03/2024"));
        QCOMPARE(t->LblDep->text(), QStringLiteral("130,00"));
        QCOMPARE(t->LblSaque->text(), QStringLiteral("420,00"));
        QCOMPARE(t->LblSaldoAtual->text(), QStringLiteral("-790,00"));
        QCOMPARE(t->LblSaldoAnt->text(), QStringLiteral("-500,00"));
        QCOMPARE(t->LblDisponivel->text(), QStringLiteral("-290,00"));
        QCOMPARE(t->LblVeredito->text(), QStringLiteral("PERIGO"));
        QCOMPARE(t->LblDtAtual->text(), QStringLiteral("02/04/2024"));

        // Back to the start: the box is emptied.
        t->BTCANCELAR->click();
        QCOMPARE(t->LblSaldoAtual->text(), QString());
    }

    void veredito_data()
    {
        QTest::addColumn<qint64>("disponivel");
        QTest::addColumn<qint64>("atual");
        QTest::addColumn<QString>("veredito");
        QTest::newRow("short even with the limits") << qint64(-1) << qint64(-50000) << "PERIGO";
        QTest::newRow("positive balance") << qint64(10000) << qint64(1) << "NORMAL";
        QTest::newRow("living on the limit") << qint64(10000) << qint64(-1) << "NO LIMITE";
        QTest::newRow("nothing left") << qint64(0) << qint64(-50000) << "";
        QTest::newRow("zero balance") << qint64(10000) << qint64(0) << "";
    }

    void veredito()
    {
        QFETCH(qint64, disponivel);
        QFETCH(qint64, atual);
        QFETCH(QString, veredito);
        QCOMPARE(vereditoSaldo(texto::Dinheiro::deCentavos(disponivel), texto::Dinheiro::deCentavos(atual)), veredito);
    }

    // The picture buttons of the settlement detail: a figure each, and the tip only
    // where the screen has one.
    void botoesDeFigura_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("dica");
        const QString anular = QStringLiteral("TECLE ANULAR PARA ANULAR A OPERAÇÃO EM ANDAMENTO");
        QTest::newRow("BTFECHAR_BAIXADET") << QStringLiteral("BTFECHAR_BAIXADET") << anular;
        QTest::newRow("BTANULARSEL") << QStringLiteral("BTANULARSEL") << anular;
        QTest::newRow("BTDETALHAR") << QStringLiteral("BTDETALHAR") << QString();
    }
    void botoesDeFigura()
    {
        QFETCH(QString, botao);
        QFETCH(QString, dica);
        auto t = abrir();
        auto *b = t->findChild<QPushButton *>(botao);
        QVERIFY(b);
        QVERIFY(!b->icon().isNull());
        QVERIFY(b->text().isEmpty());
        QCOMPARE(b->toolTip(), dica);
    }

    // 2.005 movements: the list has no row cap, all are listed and no limit is told.
    void semLimiteDeLinhas()
    {
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DA CONTA CORRENTE"), QStringLiteral("CONTA LONGA"));
        periodo(*t, QStringLiteral("01/01/2020"), QStringLiteral("31/12/2030"));
        servicos().mensagens.limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2005);
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'|')));
        QCOMPARE(t->LBLITENSELECIONADOS->text(), QStringLiteral("Foram selecionados >> 2005 Items"));
        QCOMPARE(t->GRIDDADOS->texto(1, 1), QStringLiteral("01/01/2020"));
    }

    // The export writes the list as shown and reads back the same cells.
    void exportacao()
    {
        auto t = trimestre();
        t->BTEXCEL->click();
        QCOMPARE(abridor_.abertos.size(), 1);
        QVERIFY(!t->BTEXCEL->isVisible());
        QString erro;
        const auto lida = planilha::LeitorXlsx::ler(abridor_.abertos.first(), &erro);
        QVERIFY2(lida, qPrintable(erro));
        QCOMPARE(lida->texto(1, 2), QStringLiteral("RELATORIO FINANCEIRO"));
        QCOMPARE(lida->texto(3, 1), QStringLiteral("NR NOVE"));
        QCOMPARE(lida->texto(3, 4), QStringLiteral("VALOR"));
        for (int l = 1; l <= t->GRIDDADOS->linhasDados(); ++l)
            for (int c : {1, 2, 3, 11})
                QCOMPARE(lida->texto(3 + l, c + 1), t->GRIDDADOS->texto(l, c));
        QCOMPARE(lida->ultimaLinha(), 3 + 8);
        QFile::remove(abridor_.abertos.first());
    }

    // Printed with the page frame: heading, one line per movement, the totals and
    // the footer on every page; a long list breaks into pages.
    void impressaoGravada()
    {
        auto t = trimestre();
        impressao::EscritorGravador e;
        QCOMPARE(t->imprimirLista(e), 1);
        const auto textos = e.textos();
        auto impresso = [&](const QString &texto) {
            return std::any_of(textos.begin(), textos.end(), [&](const auto &o) { return o.texto == texto; });
        };
        QVERIFY(impresso(QStringLiteral("EXTRATO CONTA CORRENTE BANCO TESTE-7")));
        QVERIFY(impresso(QStringLiteral("ARVENTIS18")));
        QVERIFY(impresso(QStringLiteral("PERIODO .: 01/01/2024 A 31/03/2024")));
        QVERIFY(impresso(QStringLiteral("-333,34")));
        QVERIFY(impresso(QStringLiteral("TRANSFERENCIA CONTA 2")));
        QVERIFY(impresso(QStringLiteral("Foram selecionados >> 8 Items")));
        QVERIFY(impresso(QStringLiteral("DEPÓSITOS .: 630,00")));
        QVERIFY(impresso(QStringLiteral("SAQUES .: 1.420,00")));
        QVERIFY(impresso(QStringLiteral("SALDO DO PERIODO .: -790,00")));
        QVERIFY(impresso(QStringLiteral("Pág .:")));
        QVERIFY(!impresso(QStringLiteral("REIMPRESSÃO")));

        // 2.000 lines of 62 a page (1.400 high, lines of 20, heading 5 lines, footer 3).
        auto longa = abrir();
        conta(*longa, QStringLiteral("EXTRATO DA CONTA CORRENTE"), QStringLiteral("CONTA LONGA"));
        periodo(*longa, QStringLiteral("01/01/2020"), QStringLiteral("31/12/2030"));
        longa->BTPESQUISAR->click();
        impressao::EscritorGravador g;
        QCOMPARE(longa->imprimirLista(g), 33);
        int rodapes = 0;
        for (const auto &o : g.textos())
            rodapes += o.texto == u"Pág .:";
        QCOMPARE(rodapes, 33);
        // Nothing falls below a page's bottom.
        for (const auto &o : g.textos())
            QVERIFY2(o.y + 20 <= 1400, qPrintable(o.texto));
    }

    // A date typed after a search, Enter in a period box included, leaves the list,
    // its print and export on screen; the printout then names the dates the list was
    // searched with, not the ones now in the boxes.
    void impressaoAposDataDigitada_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("data1");
        QTest::addColumn<QString>("data2");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitada");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("periodo");
        QTest::newRow("end of the period retyped, left")
            << "PERIODO" << "01/01/2024" << "31/03/2024" << "MSKDATAFIM" << "29022024" << int(Qt::Key_Tab)
            << "PERIODO .: 01/01/2024 A 31/03/2024";
        QTest::newRow("start of the period retyped, Enter")
            << "PERIODO" << "01/01/2024" << "31/03/2024" << "MSKDATAINICIO" << "01022024" << int(Qt::Key_Return)
            << "PERIODO .: 01/01/2024 A 31/03/2024";
        QTest::newRow("one day retyped, left")
            << "DIA/MES/ANO" << "10/01/2024" << "" << "MSKDATA" << "05022024" << int(Qt::Key_Tab)
            << "PERIODO .: 10/01/2024 A 10/01/2024";
        QTest::newRow("month retyped, left")
            << "MES/ANO" << "03/2024" << "" << "MSKDATA" << "022024" << int(Qt::Key_Tab)
            << "PERIODO .: 01/03/2024 A 31/03/2024";
    }

    void impressaoAposDataDigitada()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, data1);
        QFETCH(QString, data2);
        QFETCH(QString, caixa);
        QFETCH(QString, digitada);
        QFETCH(int, tecla);
        QFETCH(QString, periodo);
        auto t = abrir();
        QApplication::setActiveWindow(t.get());
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        conta(*t, QStringLiteral("EXTRATO DA CONTA CORRENTE"), QStringLiteral("BANCO TESTE"));
        if (tipo == u"PERIODO") {
            this->periodo(*t, data1, data2);
        } else {
            teste::escolher(t->CMBDATA, tipo);
            t->MSKDATA->setText(data1);
        }
        t->BTPESQUISAR->click();
        const int listadas = t->GRIDDADOS->linhasDados();
        QVERIFY(listadas > 0);
        servicos().limpar();

        auto *box = t->findChild<ui::CaixaMascara *>(caixa);
        QVERIFY(box);
        box->setFocus(Qt::MouseFocusReason);
        box->setCursorPosition(0);
        QTest::keyClicks(box, digitada);
        QTest::keyClick(box, Qt::Key(tecla));
        QVERIFY(box->texto() != (caixa == u"MSKDATAFIM" ? data2 : data1));
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(t->GRIDDADOS->linhasDados(), listadas);
        QVERIFY(t->BTIMPRIMIR->isVisible());
        QVERIFY(t->BTEXCEL->isVisible());

        impressao::EscritorGravador e;
        t->imprimirLista(e);
        QStringList periodos;
        for (const auto &o : e.textos())
            if (o.texto.startsWith(u"PERIODO .:"))
                periodos << o.texto;
        QCOMPARE(periodos, QStringList{periodo});
    }

    // A day typed over a listed one and searched by Enter that finds nothing: the
    // earlier count and its export are no longer offered beside the empty list.
    void diaSemMovimentoApagaContagem()
    {
        auto t = abrir();
        QApplication::setActiveWindow(t.get());
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        conta(*t, QStringLiteral("EXTRATO DA CONTA CORRENTE"), QStringLiteral("BANCO TESTE"));
        teste::escolher(t->CMBDATA, QStringLiteral("DIA/MES/ANO"));
        t->MSKDATA->setText(QStringLiteral("10/01/2024"));
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
        QVERIFY(t->LBLITENSELECIONADOS->isVisible());
        servicos().limpar();

        t->MSKDATA->setFocus(Qt::MouseFocusReason);
        t->MSKDATA->setCursorPosition(0);
        QTest::keyClicks(t->MSKDATA, QStringLiteral("11012024"));
        QTest::keyClick(t->MSKDATA, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.textos(), QStringList{QStringLiteral("NÃO OCORREU SELEÇÃO DOS ITEMS SELECIONADOS")});
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QVERIFY(!t->LBLITENSELECIONADOS->isVisible());
        QVERIFY(!t->BTEXCEL->isVisible());
        QVERIFY(!t->BTIMPRIMIR->isVisible());
    }

    // A movement picked in one day's list, then another day searched by Enter: the
    // new list, or the empty one, shows no selection from the list it replaced.
    void outroDiaLargaASelecao_data()
    {
        QTest::addColumn<QString>("dia");
        QTest::addColumn<int>("linhas");
        QTest::newRow("dia sem movimento") << QStringLiteral("11012024") << 0;
        QTest::newRow("dia com movimento") << QStringLiteral("05022024") << 1;
    }

    void outroDiaLargaASelecao()
    {
        QFETCH(QString, dia);
        QFETCH(int, linhas);
        auto t = abrir();
        QApplication::setActiveWindow(t.get());
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        conta(*t, QStringLiteral("EXTRATO DA CONTA CORRENTE"), QStringLiteral("BANCO TESTE"));
        teste::escolher(t->CMBDATA, QStringLiteral("DIA/MES/ANO"));
        t->MSKDATA->setText(QStringLiteral("10/01/2024"));
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QVERIFY(t->FRABAIXASEL->isVisible());
        QVERIFY(!t->LBLnBAIXA->text().isEmpty());
        servicos().limpar();

        t->MSKDATA->setFocus(Qt::MouseFocusReason);
        t->MSKDATA->setCursorPosition(0);
        QTest::keyClicks(t->MSKDATA, dia);
        QTest::keyClick(t->MSKDATA, Qt::Key_Return);
        QCOMPARE(t->GRIDDADOS->linhasDados(), linhas);
        QVERIFY(!t->FRABAIXASEL->isVisible());
        QVERIFY(!t->BTDETALHAR->isVisible());
        QCOMPARE(t->LBLDETALHESELBAIXA->text(), QString());
        // A row of the new list is picked as before.
        if (linhas) {
            teste::clicarLinha(t->GRIDDADOS, 1);
            QVERIFY(t->FRABAIXASEL->isVisible());
            QVERIFY(t->LBLDETALHESELBAIXA->text().contains(QStringLiteral(" Lancto .:05/02/2024-Data")));
        }
    }

    // "Im&primir" on a workstation without printers: a PDF of every page, handed to
    // the user; in the reprint context the footer carries the reprint mark.
    void impressaoPdf()
    {
        auto t = abrir();
        conta(*t, QStringLiteral("EXTRATO DA CONTA CORRENTE"), QStringLiteral("CONTA LONGA"));
        periodo(*t, QStringLiteral("01/01/2020"), QStringLiteral("31/12/2030"));
        t->BTPESQUISAR->click();
        servicos().mensagens.limpar();
        t->BTIMPRIMIR->click();
        QCOMPARE(abridor_.abertos.size(), 1);
        QVERIFY(abridor_.abertos.first().endsWith(u".pdf"));
        QVERIFY(t->paginasImpressas() > 1);
        QCOMPARE(paginasDoPdf(abridor_.abertos.first()), t->paginasImpressas());
        // Printed, the button goes until the next search.
        QVERIFY(!t->BTIMPRIMIR->isVisible());
        QVERIFY(t->BTEXCEL->isVisible());
        // The user is told where the statement went.
        const QString gravado = QStringLiteral("NÃO HÁ IMPRESSORA NESTA ESTAÇÃO: O DOCUMENTO FOI GRAVADO EM ")
                                + QDir::toNativeSeparators(QFileInfo(abridor_.abertos.first()).absoluteFilePath());
        QCOMPARE(servicos().mensagens.textos(), QStringList{gravado});
        QFile::remove(abridor_.abertos.first());
        // With no program for a PDF, the path is told and so is that nothing opened it.
        servicos().mensagens.limpar();
        abridor_.consegue = false;
        t->BTIMPRIMIR->click();
        abridor_.consegue = true;
        QCOMPARE(abridor_.abertos.size(), 2);
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{QStringLiteral("NÃO HÁ IMPRESSORA NESTA ESTAÇÃO: O DOCUMENTO FOI GRAVADO EM ")
                             + QDir::toNativeSeparators(QFileInfo(abridor_.abertos.last()).absoluteFilePath())
                             + QStringLiteral(", MAS NÃO HÁ PROGRAMA PARA ABRI-LO")});
        QFile::remove(abridor_.abertos.last());

        auto r = trimestre();
        r->MNU_CTACC_REIMPR->trigger();
        impressao::EscritorGravador e;
        r->imprimirLista(e);
        const auto textos = e.textos();
        QVERIFY(std::any_of(textos.begin(), textos.end(), [](const auto &o) { return o.texto == u"REIMPRESSÃO"; }));
    }

    // The buttons open their screens; the company card screen lists its steps and
    // shows its empty card list, and records the step chosen.
    void telasDosBotoes()
    {
        auto t = abrir();
        t->BtChDevol->click();
        QCOMPARE(QString::fromLatin1(servicos().navegador.ultima()->metaObject()->className()),
                 QStringLiteral("arv::tesouraria::FINANCEIRO_FRMCHEQUE"));
        t->BtBoleto->click();
        QCOMPARE(QString::fromLatin1(servicos().navegador.ultima()->metaObject()->className()),
                 QStringLiteral("arv::tesouraria::FINANCEIRO_FRMBOLETO_BANCARIO_CTRL"));
        t->BTCAIXACENTRAL->click();
        QCOMPARE(QString::fromLatin1(servicos().navegador.ultima()->metaObject()->className()),
                 QStringLiteral("arv::tesouraria::FINANCEIRO_FRMCXCENTRAL"));
        t->BTFLUXOCX->click();
        QCOMPARE(QString::fromLatin1(servicos().navegador.ultima()->metaObject()->className()),
                 QStringLiteral("arv::tesouraria::FINANCEIRO_FRMFLUXOCAIXA"));
        QCOMPARE(servicos().navegador.ultima()->windowTitle(), QStringLiteral("FLUXO DE CAIXA"));
        servicos().mensagens.limpar();
        t->BTCARTAO->click();
        auto *cartao = qobject_cast<FINANCEIRO_FRMCARTAO_CREDITO *>(servicos().navegador.ultima());
        QVERIFY(cartao);
        QCOMPARE(cartao->windowTitle(), QStringLiteral("CARTAO DE CREDITO"));
        QCOMPARE(cartao->CFS, 47);
        QCOMPARE(cartao->PRC, std::optional<qint32>(34905));
        QCOMPARE(cartao->CMBSEL->count(), 3);
        QCOMPARE(cartao->GRIDDADOS->colunas(), 10);
        QCOMPARE(cartao->GRIDDADOS->texto(0, 1), QStringLiteral("RAZÃO SOCIAL"));
        QCOMPARE(cartao->GRIDDADOS->linhasDados(), 0);
        for (QPushButton *b : {cartao->BTAJUDA, cartao->BTSAIR, cartao->BTCANCELAR})
            QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
        for (QPushButton *b : {cartao->BtSalvar, cartao->BtImp, cartao->BTPAGAR, cartao->BTORPAG, cartao->BTCONSULTAR,
                               cartao->BTGDUPLICATA})
            QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
        // The stock buttons carry the card screen's own names.
        const std::pair<QPushButton *, const char *> nomes[] = {{cartao->BTAJUDA, "BTAJUDA"},
                                                               {cartao->BTSAIR, "BTSAIR"},
                                                               {cartao->BTCANCELAR, "BTCANCELAR"},
                                                               {cartao->BtSalvar, "BtSalvar"},
                                                               {cartao->BtImp, "BtImp"}};
        for (const auto &[b, nome] : nomes)
            QCOMPARE(b->objectName(), QString::fromLatin1(nome));
        QVERIFY(!cartao->TABGERAL->isVisible());
        QVERIFY(!cartao->CMBOPCAO->isVisible());
        teste::escolher(cartao->CMBSEL, QStringLiteral("EXTRATO"));
        QCOMPARE(cartao->PSE, std::optional<qint32>(4084));
        QCOMPARE(cartao->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(cartao->GRIDDADOS->linhasDados(), 0);
        // The card screen hands the help nothing of its own: it gets the last title
        // handed over, the slip control's; the current account hands its own word.
        QStringList ajudas;
        ui::definirAbridorAjuda([&ajudas](const db::Sessao &, const QString &titulo, QWidget *) { ajudas << titulo; });
        cartao->BTAJUDA->setEnabled(true);
        cartao->BTAJUDA->click();
        t->BTAJUDA->setEnabled(true);
        t->BTAJUDA->click();
        ui::definirAbridorAjuda({});
        QCOMPARE(ajudas, (QStringList{QStringLiteral("CONTROLE BOLETO"), QStringLiteral("CONTA CORRENTE")}));
        cartao->BTCANCELAR->click();
        QCOMPARE(cartao->CMBSEL->currentIndex(), -1);
        QCOMPARE(cartao->CMBSEL->count(), 3);
        QCOMPARE(cartao->PSE, std::optional<qint32>(4084));
        QVERIFY(servicos().mensagens.textos().isEmpty());
        for (const QPointer<QDialog> &d : servicos().navegador.abertas())
            if (d)
                d->close();
    }
};

ARV_TEST_MAIN(tst_FinanceiroFrmctacorrente)
#include "tst_financeiro_frmctacorrente.moc"
