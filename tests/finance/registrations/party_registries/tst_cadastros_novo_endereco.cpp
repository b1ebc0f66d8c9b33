// Every party registry of the template: a new record typed after one shown
// with an address starts without an address of its own.
#include "finance/registrations/party_registries/sis_frmcadastro_administradora.h"
#include "finance/registrations/party_registries/sis_frmcadastro_agenteimobiliario.h"
#include "finance/registrations/party_registries/sis_frmcadastro_banco.h"
#include "finance/registrations/party_registries/sis_frmcadastro_cartorio.h"
#include "finance/registrations/party_registries/sis_frmcadastro_contador.h"
#include "finance/registrations/party_registries/sis_frmcadastro_orgaopublico.h"
#include "finance/registrations/party_registries/sis_frmcadastro_pspublico.h"
#include "finance/registrations/party_registries/sis_frmcadastro_psservico.h"
#include "finance/registrations/party_registries/sis_frmcadastro_seguradora.h"
#include "finance/registrations/party_registries/sis_frmcadastro_sindicato.h"
#include "finance/registrations/party_registries/sis_frmcadastro_socio.h"

#include "parties/pesquisa_partes.h"
#include "parties/registries/bloco_endereco.h"
#include "parties/sis_frmcep.h"

#include "core/ui/titulo_entregue.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <map>
#include <memory>

using namespace arv;
using arv::teste::BancoTeste;
using arv::teste::escolher;
using arv::teste::Servicos;
using arv::teste::valor;
using partes::CadastroRazao;

namespace {

// The rows use keys 9351 and 9352 so that cleanupTestCase can delete them by number. Region and
// city go in with INSERT IGNORE because such a row may already be there. The two codes share a
// district and differ in street, so a test can tell from the stored IDcep which code was saved:
// 04087-935 gives 9351, 04087-936 gives 9352.
const QString kCeps = QStringLiteral(
    "INSERT IGNORE INTO ZTR_REGIAO (cREGIAO, REGIAO, SIT_REG) VALUES (9351, 'ZONA NOVOS', 'E');"
    "INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SAO PAULO', 35, 'E');"
    "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, cREGIAO, SIT_REG) VALUES (9351, 'BAIRRO NOVOS', 3550308, 9351, 'E');"
    "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
    " (9351, '04087-935', 1, 2, 'DOS NOVOS', 9351, 'E'),"
    " (9352, '04087-936', 1, 2, 'DOS OUTROS', 9351, 'E');");

// Two parties of one kind: each with its own name and documents.
const QString kNomes[] = {QStringLiteral("PRIMEIRA PARTE"), QStringLiteral("SEGUNDA PARTE")};
// Digits only, as a user types them; the mask box adds the punctuation. Both numbers carry right
// check digits, so a refused save is not about the CNPJ.
const QString kCnpjs[] = {QStringLiteral("11444777000161"), QStringLiteral("11222333000181")};
const QString kCpfs[] = {QStringLiteral("52998224725"), QStringLiteral("12345678909")};

using Abrir = void (*)(const db::Sessao &, QWidget *);
// Every box the kind's checks ask for before the address.
using Preencher = void (*)(CadastroRazao *t, int n);

// What one registry needs to go through the shared tests: how to open it, how to fill it and the
// text it shows when the postal code is missing. The filling must satisfy whatever is checked
// before the address, otherwise the save stops at another message and the comparison with
// cepFaltando fails.
struct Kind {
    Abrir abrir;
    Preencher preencher;
    QString cepFaltando;
};

// The number n picks the party and keeps the texts apart: 1 gives "SEGUNDA PARTE", "FANTASIA 1"
// and "ETQ1".
void nomes(CadastroRazao *t, int n)
{
    t->TXTNOMECLIENTE->setText(kNomes[n]);
    t->TXTFANTASIA->setText(QStringLiteral("FANTASIA ") + QString::number(n));
    // The label box is optional among the registries, so its pointer is tested before use.
    if (t->TXTETIQUETA)
        t->TXTETIQUETA->setText(QStringLiteral("ETQ") + QString::number(n));
}

// No CNPJ is typed for a bank; the agency is what its checks want, and it differs between the two
// parties.
void banco(CadastroRazao *t, int n)
{
    escolher(t->CMBTIPO, QStringLiteral("BANCO"));
    escolher(t->CMBESPECIE_RS, QStringLiteral("BANCO MULTIPLO"));
    escolher(t->CMBBANCO, QStringLiteral("BANCO DO BRASIL"));
    t->TXTAGENCIA->setText(n == 0 ? QStringLiteral("1234") : QStringLiteral("5678"));
    nomes(t, n);
}

void administradora(CadastroRazao *t, int n)
{
    escolher(t->CMBTIPO, QStringLiteral("ADMINISTRADORA"));
    t->MSKCNPJ->setText(kCnpjs[n]);
    t->OPTISENTO->click();
    nomes(t, n);
}

// The accounting office has boxes of its own, declared in the derived screen, hence the cast. It
// skips nomes() and sets the client name itself, with the accountant, both documents and the CRC
// beside it. QVERIFY returns before a null pointer is used.
void contador(CadastroRazao *t, int n)
{
    auto *c = qobject_cast<cadastros::SIS_FRMCADASTRO_CONTADOR *>(t);
    QVERIFY(c);
    t->TXTNOMECLIENTE->setText(kNomes[n]);
    c->TXTCONTADOR->setText(QStringLiteral("CONTADOR ") + QString::number(n));
    t->MSKCNPJ->setText(kCnpjs[n]);
    t->MSKCPF->setText(kCpfs[n]);
    c->TXTCRC->setText(QStringLiteral("12345"));
}

// Percentage and capital are typed with a decimal comma, and both parties get the same figures:
// the partner's name is what tells them apart.
void socio(CadastroRazao *t, int n)
{
    auto *s = qobject_cast<cadastros::SIS_FRMCADASTRO_SOCIO *>(t);
    QVERIFY(s);
    nomes(t, n);
    s->TXTPERCENTUAL->setText(QStringLiteral("12,5"));
    s->TXTvCAPSOCIAL->setText(QStringLiteral("1,5"));
}

void psservico(CadastroRazao *t, int n)
{
    nomes(t, n);
    t->MSKCNPJ->setText(kCnpjs[n]);
    escolher(t->CMBINDICADORIE, QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
}

// Shared by the public-service provider and the union. Their species is taken by position, the
// second entry of the list, so the function needs no name that fits both; the list must hold at
// least two entries.
void prestadorSindicato(CadastroRazao *t, int n)
{
    nomes(t, n);
    t->MSKCNPJ->setText(kCnpjs[n]);
    t->OPTISENTO->click();
    escolher(t->CMBESPECIE_RS, t->CMBESPECIE_RS->itemText(1));
}

// Here the exemption is typed as text into the registration box, after the indicator is chosen,
// and not set through the OPTISENTO option that administradora() clicks.
void seguradora(CadastroRazao *t, int n)
{
    escolher(t->CMBESPECIE_RS, QStringLiteral("SEGUROS GERAIS"));
    nomes(t, n);
    t->MSKCNPJ->setText(kCnpjs[n]);
    escolher(t->CMBINDICADORIE, QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"));
    t->TXTIE->setText(QStringLiteral("ISENTO"));
}

void agente(CadastroRazao *t, int n)
{
    nomes(t, n);
    t->MSKCNPJ->setText(kCnpjs[n]);
    escolher(t->CMBINDICADORIE, QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"));
    t->TXTIE->setText(QStringLiteral("ISENTO"));
}

void orgao(CadastroRazao *t, int n)
{
    escolher(t->CMBCADASTRO, QStringLiteral("ESTADUAL"));
    nomes(t, n);
    t->MSKCNPJ->setText(kCnpjs[n]);
}

void cartorio(CadastroRazao *t, int n)
{
    escolher(t->CMBCADASTRO, QStringLiteral("REGISTRO CIVIL"));
    nomes(t, n);
    t->MSKCNPJ->setText(kCnpjs[n]);
}

// The wording shared by eight of the eleven kinds; the accounting office, the partner and the
// service provider have their own.
const QString kCepCliente = QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO CLIENTE !");

// The map is built on the first call and kept. Its key serves twice, as the name of the data row
// and as the way back to the entry through at(), so only a QString travels through QFETCH. A new
// registry joins both data-driven tests by one entry here.
const std::map<QString, Kind> &kinds()
{
    static const std::map<QString, Kind> k{
        {QStringLiteral("bank"), {cadastros::abrirSisFrmCadastroBanco, banco, kCepCliente}},
        {QStringLiteral("card administrator"),
         {cadastros::abrirSisFrmCadastroAdministradora, administradora, kCepCliente}},
        {QStringLiteral("accounting office"),
         {cadastros::abrirSisFrmCadastroContador, contador,
          QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO ESCRITORIO DE CONTABILIDADE !")}},
        {QStringLiteral("partner"),
         {cadastros::abrirSisFrmCadastroSocio, socio, QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO ENDEREÇO DO SOCIO !")}},
        {QStringLiteral("service provider"),
         {cadastros::abrirSisFrmCadastroPsservico, psservico, QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO PSSERVICO !")}},
        {QStringLiteral("public-service provider"),
         {cadastros::abrirSisFrmCadastroPsPublico, prestadorSindicato, kCepCliente}},
        {QStringLiteral("union"), {cadastros::abrirSisFrmCadastroSindicato, prestadorSindicato, kCepCliente}},
        {QStringLiteral("insurer"), {cadastros::abrirSisFrmCadastroSeguradora, seguradora, kCepCliente}},
        {QStringLiteral("real-estate agent"), {cadastros::abrirSisFrmCadastroAgenteImobiliario, agente, kCepCliente}},
        {QStringLiteral("public body"), {cadastros::abrirSisFrmCadastroOrgaoPublico, orgao, kCepCliente}},
        {QStringLiteral("notary office"), {cadastros::abrirSisFrmCadastroCartorio, cartorio, kCepCliente}},
    };
    return k;
}

// The action of the list whose text starts with the prefix ("IRS", "CRS").
QString acao(CadastroRazao *t, const QString &prefixo)
{
    // The first match wins. With no match the empty string goes back, and the comparison with
    // "INCLUIR" that follows in novoSemEndereco shows that no action was chosen.
    for (int i = 0; i < t->CMBSEL->count(); ++i)
        if (t->CMBSEL->itemText(i).startsWith(prefixo))
            return t->CMBSEL->itemText(i);
    return QString();
}

} // namespace

// The tests drive real screens against the test database: open one, take it from the navigator as
// the last window, type, click "&Salvar", then compare the messages, the mode in LBLPROCESSO and
// the stored row. The session is shared by the tests and set once. The party table is emptied
// inside the data-driven tests, because its name is known only from the opened screen.
class tst_CadastrosNovoEndereco : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 7;
        sessao_.data = QDate(2024, 5, 10);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), kCeps);
    }
    // Codes go first, then the district they point to, then its region. The city row is left in
    // place, as it may have been there before the test.
    void cleanupTestCase()
    {
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep IN (9351, 9352);"
                                                          "DELETE FROM ZTR_BAIRRO WHERE cBAIRRO = 9351;"
                                                          "DELETE FROM ZTR_REGIAO WHERE cREGIAO = 9351;"));
    }
    // The comparisons of textos() with an empty list count from here, so messages of an earlier
    // test must not linger.
    void init() { Servicos::atual().limpar(); }

    // One party saved with its address and shown again; then a new one typed in
    // full but for the address: the save refuses it and writes nothing.
    void novoSemEndereco_data()
    {
        QTest::addColumn<QString>("kind");
        for (const auto &[nome, k] : kinds())
            QTest::newRow(qPrintable(nome)) << nome;
    }
    void novoSemEndereco()
    {
        QFETCH(QString, kind);
        const Kind &k = kinds().at(kind);
        // The opening function returns nothing, so the screen is fetched from the navigator, and
        // the cast fails if another kind of window was opened last.
        k.abrir(sessao_, nullptr);
        auto *tela = qobject_cast<CadastroRazao *>(Servicos::atual().navegador.ultima());
        QVERIFY(tela);
        // Without this a screen that closes would delete itself, and the unique_ptr would then
        // delete it a second time.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        std::unique_ptr<CadastroRazao> t(tela);
        // The screen names its own table, which lets one test body serve all the kinds. The
        // emptied table makes the counts below exact.
        const QString tabela = t->D.registro.tabela;
        BancoTeste::atual().limpar(QStringLiteral("arventis"), {tabela});

        escolher(t->CMBSEL, acao(t.get(), QStringLiteral("IRS")));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        k.preencher(t.get(), 0);
        // Setting the text only fills the box. MSKCEP_Enter() does the look-up that puts the key
        // 9351 into the address block.
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04087935"));
        t->ENDERECO->MSKCEP_Enter();
        t->ENDERECO->TXTNUMERO->setText(QStringLiteral("77"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        const QString contagem = QStringLiteral("SELECT COUNT(*) FROM ") + tabela;
        QCOMPARE(valor(contagem), QStringLiteral("1"));
        const QString crs = valor(QStringLiteral("SELECT CRS FROM ") + tabela);
        // The row keeps the key of the postal-code row, 9351, not the code typed.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(IDcep, '|', NUMERO) FROM ") + tabela),
                 QStringLiteral("9351|77"));

        // The stored party shown with its address.
        escolher(t->CMBSEL, acao(t.get(), QStringLiteral("CRS")));
        t->TXTPESQUISA->setText(kNomes[0]);
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        // Row 0 holds the headers, so data rows start at 1; column 0 holds the party's code. If no
        // row matches, the loop ends quietly and the "SEL" comparison below fails.
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            if (t->GRIDDADOS->texto(r, 0) == crs) {
                teste::clicarLinha(t->GRIDDADOS, r);
                break;
            }
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->ENDERECO->LBLIDcep, QStringLiteral("9351"));
        QCOMPARE(t->ENDERECO->TXTNUMERO->text(), QStringLiteral("77"));

        // A new party, its address page never opened.
        t->BTCancel->click();
        escolher(t->CMBSEL, acao(t.get(), QStringLiteral("IRS")));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        // The second party has another name, so the only thing it could share with the stored one
        // is the address left over on the screen.
        k.preencher(t.get(), 1);
        Servicos::atual().mensagens.limpar();
        t->BtSalvar->click();
        // Had the key 9351 stayed behind, the save would have passed and the count would be 2.
        QCOMPARE(valor(contagem), QStringLiteral("1"));
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), k.cepFaltando);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
    }

    // Another code typed over the one shown, without Enter: the address shown
    // is still the other code's, so the save asks for the code, as for none,
    // and stores nothing; a new party and a stored one being changed alike.
    void cepDigitadoSemProcura_data()
    {
        // Two rows for each kind, such as "bank, new" and "bank, changed"; the flag decides
        // whether the party is saved and reopened for change before the second code is typed.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("alterando");
        for (const auto &[nome, k] : kinds()) {
            QTest::newRow(qPrintable(nome + QStringLiteral(", new"))) << nome << false;
            QTest::newRow(qPrintable(nome + QStringLiteral(", changed"))) << nome << true;
        }
    }
    void cepDigitadoSemProcura()
    {
        QFETCH(QString, kind);
        QFETCH(bool, alterando);
        const Kind &k = kinds().at(kind);
        k.abrir(sessao_, nullptr);
        auto *tela = qobject_cast<CadastroRazao *>(Servicos::atual().navegador.ultima());
        QVERIFY(tela);
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        std::unique_ptr<CadastroRazao> t(tela);
        const QString tabela = t->D.registro.tabela;
        BancoTeste::atual().limpar(QStringLiteral("arventis"), {tabela});
        const QString contagem = QStringLiteral("SELECT COUNT(*) FROM ") + tabela;
        // No WHERE is needed, since the table holds at most the one party of this test.
        const QString endereco = QStringLiteral("SELECT CONCAT(IDcep, '|', NUMERO) FROM ") + tabela;

        escolher(t->CMBSEL, acao(t.get(), QStringLiteral("IRS")));
        k.preencher(t.get(), 0);
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04087935"));
        t->ENDERECO->MSKCEP_Enter();
        t->ENDERECO->TXTNUMERO->setText(QStringLiteral("77"));
        if (alterando) {
            t->BtSalvar->click();
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
            QCOMPARE(valor(endereco), QStringLiteral("9351|77"));
            const QString crs = valor(QStringLiteral("SELECT CRS FROM ") + tabela);
            escolher(t->CMBSEL, acao(t.get(), QStringLiteral("CRS")));
            t->TXTPESQUISA->setText(kNomes[0]);
            t->PESQUISA->pesquisar();
            QVERIFY(t->PESQUISA->aguardarPesquisa());
            for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
                if (t->GRIDDADOS->texto(r, 0) == crs) {
                    teste::clicarLinha(t->GRIDDADOS, r);
                    break;
                }
            QCOMPARE(t->ENDERECO->LBLIDcep, QStringLiteral("9351"));
            t->BtAlterar->click();
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        }

        // From here the box shows 04087-936 while the address block still holds the key 9351, the
        // state the save has to notice.
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04087936"));
        Servicos::atual().mensagens.limpar();
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), k.cepFaltando);
        // A new party leaves the table empty; a changed one keeps its single row, with the address
        // 9351|77 it had.
        QCOMPARE(valor(contagem), alterando ? QStringLiteral("1") : QStringLiteral("0"));
        if (alterando)
            QCOMPARE(valor(endereco), QStringLiteral("9351|77"));
        QCOMPARE(t->LBLPROCESSO, alterando ? QStringLiteral("ALTERAR") : QStringLiteral("INCLUIR"));

        // Enter looks the typed code up; the save then stores the code shown.
        t->ENDERECO->MSKCEP_Enter();
        QVERIFY(t->ENDERECO->LBLENDERECO->text().endsWith(QStringLiteral(" DOS OUTROS")));
        // The number is typed again so that the expected 77 does not rest on what the look-up
        // leaves in the box.
        t->ENDERECO->TXTNUMERO->setText(QStringLiteral("77"));
        Servicos::atual().mensagens.limpar();
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(valor(contagem), QStringLiteral("1"));
        // The key has moved from 9351 to 9352, the row of the code now looked up.
        QCOMPARE(valor(endereco), QStringLiteral("9352|77"));
    }

    // The service provider's "CEP" hands the postal-code screen the title without
    // the cedilla, by which that screen knows it and hands a chosen code back; the
    // look-up by code keeps handing over the screen's own title.
    void cepDoPrestador()
    {
        cadastros::abrirSisFrmCadastroPsservico(sessao_, nullptr);
        auto *tela = qobject_cast<CadastroRazao *>(Servicos::atual().navegador.ultima());
        QVERIFY(tela);
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        std::unique_ptr<CadastroRazao> t(tela);
        escolher(t->CMBSEL, acao(t.get(), QStringLiteral("IRS")));
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04087935"));
        t->ENDERECO->MSKCEP_Enter();
        QCOMPARE(ui::TituloEntregue::ultimo(), QStringLiteral("CADASTRO PSSERVIÇO"));
        // Emptied by hand, so that the 9351 found later can only have come from the postal-code
        // screen.
        t->ENDERECO->LBLIDcep.clear();

        t->ENDERECO->BTCEP->click();
        auto *cep = qobject_cast<partes::SIS_FRMCEP *>(Servicos::atual().navegador.ultima());
        QVERIFY(cep);
        QCOMPARE(cep->windowTitle(), QStringLiteral("CADASTRO CEP-CADASTRO PSSERVICO"));
        // The key is put in place as if a row had been picked there; BTCARREGAR_Click() then hands
        // it to the registry.
        cep->LBLIDcep->setText(QStringLiteral("9351"));
        cep->BTCARREGAR_Click();
        QCOMPARE(t->ENDERECO->LBLIDcep, QStringLiteral("9351"));
        // The district name shows that the address was read again for the key, beyond the key
        // being copied.
        QCOMPARE(t->ENDERECO->LBLBAIRRO->text(), QStringLiteral("BAIRRO NOVOS"));
        delete cep;
    }
};

// The class with Q_OBJECT lives in this source file, so the moc output has to be included here,
// after the class.
ARV_TEST_MAIN(tst_CadastrosNovoEndereco)
#include "tst_cadastros_novo_endereco.moc"
