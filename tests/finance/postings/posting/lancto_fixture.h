#pragma once

// Shared fixture of the posting screen's tests: the demo statistics codes, a few
// parties of several kinds, bank accounts, and helpers that drive the screen
// through its widgets.

#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"

#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "parties/pesquisa_partes.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <memory>

namespace lancto_teste {

using namespace arv;
using namespace arv::lancamentos;
using arv::teste::retratar;
using Tela = FINANCEIRO_FRMARQUIVO_LANCTO_OPFI;

inline void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

inline QString valor(const QString &sql)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return c.valor(sql).value_or(QStringLiteral("NULL"));
}

// Parties, accounts and the demo statistics codes the tests work with.
// The workstation's clock stands on the day of the sessions these tests open.
inline void relogioDaSessao()
{
    db::definirRelogio([] { return QDateTime(QDate(2024, 3, 10), QTime(10, 0)); });
}

inline void carregarFixture()
{
    relogioDaSessao();
    teste::BancoTeste::atual().carregarArquivo(QStringLiteral("arventis"),
                                               QStringLiteral("db/demo/arventis/1600_lancamentos.sql"));
    executar(QStringLiteral(
        "INSERT IGNORE INTO ZTR_UF (cUF, UF, ESTADO, SIT_REG) VALUES (35, 'SP', 'SAO PAULO', 'E');"
        "INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SAO PAULO', 35, 'E');"
        "INSERT IGNORE INTO ztr_cidade_ddd (cMun, DDD, SIT_REG) VALUES (3550308, '11', 'E');"
        "INSERT IGNORE INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES (1601, 'CENTRO', 3550308, 'E');"
        "INSERT IGNORE INTO ZTR_CEP (IDcep, CEP, ENDERECO, cBAIRRO, SIT_REG) VALUES (1601, '01001-000', 'PRACA', 1601, 'E');"
        "INSERT INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, FANTASIA, IDtRS, IDcRS, CLASSE, CPF, RG, IDcep, TELEFONE, "
        "CONTATO_PRINCIPAL, SIT_REG) VALUES "
        "(1601, 'MARIA APARECIDA SOUZA', 'MARIA', 3, 1, 'F', '987.654.321-00', '98.765.432-1', 1601, '3333-0000', "
        "'ELA MESMA', 'E'),"
        "(1602, 'JOAO PEDRO LIMA', 'JOAO', 3, 1, 'F', '111.222.333-96', '11.222.333-4', NULL, NULL, NULL, 'E'),"
        "(1603, 'MARIO EXCLUIDO', NULL, 3, 1, 'F', NULL, NULL, NULL, NULL, NULL, 'X');"
        "INSERT INTO SIS_RS_PSPUBLICO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, IDeRS, CLASSE, CNPJ, IE, SIT_REG) VALUES "
        "(1601, 'AGUAS DA CIDADE SA', 17, 1, 2, 'J', '11.111.111/0001-11', '111', 'E'),"
        "(1602, 'LUZ E FORCA SA', 17, 1, 1, 'J', '22.222.222/0001-22', '222', 'E');"
        "INSERT INTO SIS_RS_CONTABILIDADE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, IDeRS, CLASSE, CNPJ, IE, SIT_REG) VALUES "
        "(1601, 'CONTABIL ALFA LTDA', 11, 1, 1, 'J', '33.333.333/0001-33', '333', 'E');"
        "INSERT INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CPF, RG, SIT_REG) VALUES "
        "(1601, 'CARLOS SOCIO', 7, 1, 'F', '123.456.789-09', '12.345.678-9', 'E');"
        "INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, FANTASIA, IDtRS, IDcRS, CLASSE, CNPJ, IE, EaSis, SIT_REG) VALUES "
        "(1601, 'ARVENTIS TESTE LTDA', 'ARVENTIS TESTE', 10, 1, 'J', '12.345.678/0001-95', '110', 'N', 'E');"
        "INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, IDtRS, IDcRS, CMZ, CLASSE, CNPJ, EaSis, "
        "SIT_REG) VALUES (1602, 'ARVENTIS TESTE LTDA', 'ARVENTIS NORTE', 'FILIAL NORTE', 10, 4, 1601, 'J', "
        "'12.345.678/0002-76', 'N', 'E');"
        "INSERT INTO sis_rs_instituicao_financeira (CRS, RAZAO_SOCIAL, FANTASIA, AGENCIA, NR_BCO, IDtRS, IDcRS, SIT_REG) "
        "VALUES (1601, 'BANCO DO BRASIL AG CENTRO', 'BB CENTRO', '1234-5', 1, 8, 1, 'E');"
        "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, FANTASIA, IDtRS, IDcRS, CLASSE, CNPJ, SIT_REG) VALUES "
        "(1601, 'CLIENTE MATRIZ LTDA', 'MATRIZ', 1, 3, 'J', '44.444.444/0001-44', 'E'),"
        "(1602, 'CLIENTE UNICO LTDA', 'UNICO', 1, 1, 'J', '55.555.555/0001-55', 'E');"
        "INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, DV_CTA, IDtCTA, IDtRS, cRS, cMO, SPS, SIT_REG) VALUES "
        "(1601, 'BANCO 1601', '7', 1, 10, 1601, 1, 785, 'E'),"
        "(1602, 'BANCO 1602', '8', 1, 7, 1601, 1, 785, 'E'),"
        "(1603, 'ENCERRADA 1603', '9', 1, 10, 1601, 1, 786, 'E'),"
        "(1604, 'CAIXA 1604', '0', 4, 10, 1601, 1, 785, 'E');"
        "INSERT INTO FIN_CONTA_CTACC_BANCARIA (cCTA, cBCO, SIT_REG) VALUES (1601, 1601, 'E'), (1602, 1601, 'E');"));
}

// A choice from a list, as the user makes it.
inline void escolher(QComboBox *c, const QString &texto)
{
    const int i = c->findText(texto);
    QVERIFY2(i >= 0, qPrintable(c->objectName() + QStringLiteral(": ") + texto));
    c->setCurrentIndex(i);
    Q_EMIT c->activated(i);
}

// The user leaves a box (its lost-focus handler runs).
inline void sair(QWidget *w)
{
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

// Types text into a box key by key, as the user would.
inline void digitar(QWidget *w, const QString &texto)
{
    QTest::keyClicks(w, texto);
}

inline std::unique_ptr<Tela> abrir(const AberturaLancamento &a)
{
    db::Sessao s;
    s.CUS = 1;
    s.usuario = QStringLiteral("DEMO");
    s.cRSS = 1;
    s.data = QDate(2024, 3, 10);
    auto t = std::make_unique<Tela>(s, QStringLiteral("REAL"), a);
    t->INICIAR_TELA();
    t->show();
    return t;
}

inline std::unique_ptr<Tela> abrir(Modo m)
{
    return abrir(AberturaLancamento::em(m));
}

// Picks the first action of the mode (or the named one).
inline void acao(Tela &t, const QString &texto = QString())
{
    if (texto.isEmpty()) {
        QVERIFY(t.CMBSEL->count() > 0);
        t.CMBSEL->setCurrentIndex(0);
        Q_EMIT t.CMBSEL->activated(0);
    } else {
        escolher(t.CMBSEL, texto);
    }
}

// Searches a party by name and picks the row that holds the name.
inline void escolherRazao(Tela &t, const QString &busca, const QString &nome)
{
    t.TXTPESQUISA->setText(busca);
    t.PESQUISA_RAZAO->pesquisar();
    QVERIFY(t.PESQUISA_RAZAO->aguardarPesquisa());
    for (int r = 1; r < t.GRIDRAZAO->linhas(); ++r) {
        if (t.GRIDRAZAO->texto(r, 1) == nome) {
            t.GRIDRAZAO->definirLinhaAtual(r);
            Q_EMIT t.GRIDRAZAO->cellClicked(r - 1, 1);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no row ") + nome));
}

// An HR expense entered up to its conclusion: party, value, statistics code and a
// cash payment on the session date; the opener may hand a received XML over.
inline std::unique_ptr<Tela> despesaPronta(const QString &operacao = QStringLiteral("DINHEIRO"),
                                           std::optional<arv::lancamentos::NotaXmlRecebida> nota = std::nullopt)
{
    AberturaLancamento a = AberturaLancamento::em(Modo::RhDespesa);
    a.notaXml = nota;
    auto t = abrir(a);
    acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
    escolherRazao(*t, QStringLiteral("MARIA"), QStringLiteral("MARIA APARECIDA SOUZA"));
    t->BTCARREGARRAZAO->click();
    t->TXTvValor->setText(QStringLiteral("300,00"));
    sair(t->TXTvValor);
    escolher(t->CMBCCSP, QStringLiteral("VALE TRANSPORTE"));
    escolher(t->CMBOPERACAO_FINANCEIRA, operacao);
    return t;
}

// Lets the layouts settle after a change: each level asks the one above it in a
// posted request, so one pass of the queue is not enough.
inline void assentar()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Whether a label's text shows whole in the room its layout gave it.
inline bool textoInteiro(const QLabel *l)
{
    const QRect area = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const int quebra = l->wordWrap() ? int(Qt::TextWordWrap) : 0;
    const QRect preciso =
        l->fontMetrics().boundingRect(QRect(0, 0, area.width(), 10000), int(l->alignment()) | quebra, l->text());
    return preciso.width() <= area.width() && preciso.height() <= area.height();
}

inline QStringList abasVisiveis(const Tela &t)
{
    QStringList r;
    for (int i = 0; i < t.TABGERAL->count(); ++i)
        if (t.TABGERAL->isTabVisible(i))
            r << QString::number(i);
    return r;
}

} // namespace lancto_teste
