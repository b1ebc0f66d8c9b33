/*
 * Builds two read-only dialogs around the commission payment: one lays out a payable field by
 * field, the other lists the expense types. Both fill themselves completely in their constructors,
 * from the struct passed in or from comissao::tiposDespesa(), and keep no state beyond their
 * widgets. Their one button closes them, and neither gives data back.
 */
#include "finance/treasury/commissions/pagamento_direto.h"

#include "core/text/datas.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "finance/treasury/commissions/comissao_dados.h"

#include <array>

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::tesouraria {

// Copies the fields of d into labels at once, so d need not outlive the call.
FINANCEIRO_FRMPAGAMENTO_DIRETO::FINANCEIRO_FRMPAGAMENTO_DIRETO(const PagamentoDireto &d, QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FINANCEIRO_FRMPAGAMENTO_DIRETO"));
    setWindowTitle(QStringLiteral("PAGAMENTO DIRETO CONTAS A PAGAR"));
    auto *quadro = ui::kit::quadro(this, "FRAOPERACAO", QStringLiteral("PAGAMENTO"));
    auto *f = new QFormLayout(quadro);
    // nome goes to kit::legenda with the text, and valor() looks labels up by such a name, so
    // renaming one here breaks the lookup for its callers.
    const auto linha = [&](const char *nome, const char *legenda, const QString &texto) {
        f->addRow(QString::fromUtf8(legenda), ui::kit::legenda(this, texto, nome));
    };
    linha("LBLOPERADOR", "OPERADOR:", d.operador);
    linha("LBLCAIXA", "CAIXA:", d.caixa);
    linha("LBLNROP", "NR OPERAÇÃO:", d.NR_OPCXA);
    linha("LBLCONTROLE", "NR DESPESA:", d.controle);
    linha("MSKDATAEMISSAO", "EMISSÃO:", texto::FORMATAR_DATA(d.emissao));
    linha("CMBTIPORAZAO", "TIPO:", d.tipoRazao);
    linha("CMBRAZAOSOCIAL", "RAZÃO SOCIAL:", d.razaoSocial);
    linha("LBLCODRAZAO", "CÓDIGO:", d.codigoRazao);
    linha("LBLESPECIE", "ESPÉCIE:", d.especie);
    linha("MSKVENCIMENTO", "VENCIMENTO:", d.vencimento);
    linha("LBLVLMOEDA", "VALOR:", d.valor);
    linha("CMBMOEDA", "MOEDA:", d.moeda);
    linha("LBLSIGLAMOEDA", "SIGLA:", d.sigla);
    linha("LBLCOTMOEDA", "COTAÇÃO:", d.cotacao);
    // VALOR, TOTAL and EM ABERTO repeat the same handed text; no sum is worked out here.
    linha("LblVlTotal", "TOTAL:", d.valor);
    linha("LblVlAberto", "EM ABERTO:", d.valor);
    auto *fechar = ui::kit::botao(this, "BTSAIR", QStringLiteral("&Sair"));
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto *v = new QVBoxLayout(this);
    v->addWidget(quadro);
    v->addWidget(fechar, 0, Qt::AlignRight);
}

// Gives null when no label bears the name. The match is exact and minds case, as in LblVlTotal.
QLabel *FINANCEIRO_FRMPAGAMENTO_DIRETO::valor(const QString &nome) const
{
    return findChild<QLabel *>(nome);
}

FINANCEIRO_FRMTIPO_DESPESA::FINANCEIRO_FRMTIPO_DESPESA(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FINANCEIRO_FRMTIPO_DESPESA"));
    setWindowTitle(QStringLiteral("TIPO DE DESPESA"));
    auto *grade = ui::nomeado(new ui::Grade(this), "GRIDDADOS");
    using A = ui::Grade::Alinhamento;
    static const std::array<ui::Grade::Cabecalho, 4> colunas{{
        {u"CODIGO", 1000, A::CentroCentro},
        {u"TIPO DE DESPESA", 4000, A::EsquerdaCentro},
        {u"CENTRO DE CUSTO", 2500, A::EsquerdaCentro},
        {u"GASTO", 2500, A::EsquerdaCentro},
    }};
    grade->montarDeNovo(colunas);
    std::vector<QStringList> linhas;
    // A type without a cost centre or spend class, or whose code finds no name, keeps its row with
    // an empty cell.
    for (const comissao::TipoDespesa &t : comissao::tiposDespesa())
        linhas.push_back({QString::number(t.TPD), t.nome, t.CCC ? comissao::centroCusto(*t.CCC).value_or(QString()) : QString(),
                          t.CGD ? comissao::gasto(*t.CGD).value_or(QString()) : QString()});
    grade->adicionarLinhas(linhas);
    grade->show();
    auto *fechar = ui::kit::botao(this, "BTSAIR", QStringLiteral("&Sair"));
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto *v = new QVBoxLayout(this);
    v->addWidget(grade, 1);
    v->addWidget(fechar, 0, Qt::AlignRight);
    // The columns add up to 1000 + 4000 + 2500 + 2500 = 10000, so a width of 10500 leaves 500
    // beside them.
    resize(ui::Grade::twipsParaPixels(10500), ui::Grade::twipsParaPixels(4500));
}

} // namespace arv::tesouraria
