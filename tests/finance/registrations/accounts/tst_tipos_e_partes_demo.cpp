// The party kinds every installation gets and the demo company's own parties.
#include "finance/registrations/accounts/financeiro_frmcadastro_ctamovimento.h"
#include "parties/sis_subfrmfilial.h"

#include "core/ui/preencher_combo.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

using namespace arv;
using namespace Qt::StringLiterals;
using arv::teste::escolher;
using arv::teste::valor;

namespace {

// Reads the texts a combo offers in list order, so that a test can ask with contains() for a name
// whatever its position. An empty combo gives an empty list.
QStringList itens(const QComboBox *c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

} // namespace

// The first two tests read the party kinds as they find them in the database; the last one loads
// the demo parties itself before it opens the screen.
class tst_TiposEPartesDemo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The scripted services are one shared object. listasPorLado asserts that no message was seen,
    // which holds only if those of an earlier test are gone.
    void init() { teste::Servicos::atual().limpar(); }

    // The 49 party kinds under their names exactly, kind 8 "BANCO".
    void tiposDaParte()
    {
        const QStringList esperados{
            u"CLIENTE"_s,        u"SUBCLIENTE"_s,
            u"FUNCIONARIO"_s,    u"FORNECEDOR"_s,
            u"ORGAO PUBLICO"_s,  u"TRANSPORTADORA"_s,
            u"SOCIO"_s,          u"BANCO"_s,
            u"ADMINISTRADORA"_s, u"EMPRESA"_s,
            u"CONTABILIDADE"_s,  u"RAZAO AUTO"_s,
            u"CONVIDADO"_s,      u"AGENDA"_s,
            u"CONDOMINIO"_s,     u"ARMAZEM"_s,
            u"PS PUBLICO"_s,     u"CARTORIO"_s,
            u"IGREJA"_s,         u"CONSUMIDOR"_s,
            u"FUNDAÇÃO"_s,       u"ONG"_s,
            u"SEGURADORA"_s,     u"AGENTE IMOBILIARIO"_s,
            u"SINDICATO"_s,      u"P.SERVIÇO"_s,
            u"FORDIADIA"_s,      u"FORESTRANGEIRO"_s,
            u"RENDA"_s,          u"RS DIA DIA"_s,
            u"ENTREGADOR"_s,     u"FINTECH"_s,
            u"COBRANÇA"_s,       u"FOLHA PAGTO"_s,
            u"TAGPAGTO"_s,       u"FINANCEIRA"_s,
            u"SAUDE"_s,          u"HOSPEDAGEM"_s,
            u"JURIDICO"_s,       u"FAMILIA"_s,
            u"DESPACHANTE"_s,    u"IMPRENSA"_s,
            u"AGREMIACAO"_s,     u"LOCAL EVENTO"_s,
            u"EDUCAÇÃO"_s,       u"INDUSTRIA"_s,
            u"FACTORYNG"_s,      u"ASSOCIADO"_s,
            u"ALUNO"_s,
        };
        // Checks the test's own list first: a name lost from its end would just shorten the loop
        // below, which runs to the size of the list.
        QCOMPARE(esperados.size(), 49);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM SIS_RS_IDTIPO WHERE SIT_REG = 'E'"_s), u"49"_s);
        // The key of a kind is its position plus one: index 7, "BANCO", is asked for as IDtRS 8. A
        // name put in the middle of the list shifts each kind after it.
        for (int i = 0; i < esperados.size(); ++i)
            QCOMPARE(valor(u"SELECT TIPO_RS FROM SIS_RS_IDTIPO WHERE IDtRS = ?"_s, {i + 1}), esperados.at(i));
    }

    // The flags the screens filter their party-type lists on.
    void listasPorLado()
    {
        QComboBox pagar, receber;
        // The two fills differ in the flag column alone, P_LD against P_LR. A kind may carry both
        // flags, as "BANCO" does below, so neither list is the rest of the other.
        ui::PREENCHER_COMBO_FILTRO_TEXTO(&pagar, u"SIS_RS_IDTIPO"_s, u"TIPO_RS"_s, u"P_LD"_s, u"S"_s);
        ui::PREENCHER_COMBO_FILTRO_TEXTO(&receber, u"SIS_RS_IDTIPO"_s, u"TIPO_RS"_s, u"P_LR"_s, u"S"_s);
        QVERIFY(itens(&pagar).contains(u"FORNECEDOR"_s));
        QVERIFY(!itens(&pagar).contains(u"CLIENTE"_s));
        QVERIFY(itens(&receber).contains(u"CLIENTE"_s));
        QVERIFY(!itens(&receber).contains(u"FORNECEDOR"_s));
        QVERIFY(itens(&pagar).contains(u"BANCO"_s) && itens(&receber).contains(u"BANCO"_s));
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
    }

    // The demo company is a head office listed by its trade name; choosing it as
    // an account holder opens the branch picker. Its branches are not listed.
    void empresaDemoAbreSeletorDeFilial()
    {
        teste::BancoTeste::atual().carregarArquivo(u"arventis"_s, u"db/demo/arventis/1400_partes.sql"_s);
        cadastros::FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO tela(db::Sessao{});
        tela.INICIAR_TELA();
        // The order counts: account type, species and holder kind are chosen first, and the holder
        // names are read from the combo after that.
        escolher(tela.CMBSEL, u"INCLUIR NOVA CONTA"_s);
        escolher(tela.CMBTIPO_CONTA, u"CONTA CORRENTE"_s);
        escolher(tela.CMBESPECIE_CONTA, u"PESSOA JURIDICA"_s);
        escolher(tela.CMBTIPORAZAO, u"EMPRESA"_s);
        const QStringList nomes = itens(tela.CMBRAZAOSOCIAL);
        QVERIFY2(nomes.contains(u"ARVENTIS DEMO"_s), qPrintable(nomes.join(u", ")));
        QVERIFY(!nomes.contains(u"ARVENTIS DEMO CAMPINAS"_s));
        QVERIFY(!nomes.contains(u"ARVENTIS DEMO SANTOS"_s));
        int seletores = 0;
        // Answers the branch picker by pressing its cancel button and returning the dialog's
        // result; another dialog gets -1 and is not counted, so seletores tells how often the
        // picker itself came up.
        teste::Servicos::atual().navegador.aoAbrir([&](QDialog *d) {
            auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            if (!f)
                return -1;
            ++seletores;
            f->BtCancela->click();
            return d->result();
        });
        escolher(tela.CMBRAZAOSOCIAL, u"ARVENTIS DEMO"_s);
        QCOMPARE(seletores, 1);
        // The picker was cancelled, so the holder stays the company chosen. The list offered its
        // trade name, while the label shows its legal name.
        QCOMPARE(tela.LBLCRS, u"1"_s);
        QCOMPARE(tela.LBLIDcRS, u"3"_s);
        QCOMPARE(tela.LBLRAZAOSOCIAL->text(), u"ARVENTIS DEMONSTRACAO LTDA"_s);
        // Shows that branches do exist, as CRS 2 and 3, so their absence from the list above is
        // not for want of rows.
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(CRS ORDER BY CRS) FROM SIS_RS_EMPRESA WHERE IDcRS = 4 AND CMZ = 1"_s),
                 u"2,3"_s);
    }
};

ARV_TEST_MAIN(tst_TiposEPartesDemo)
#include "tst_tipos_e_partes_demo.moc"
